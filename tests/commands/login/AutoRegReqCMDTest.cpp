// The quick registration of a guest account goes only to the operator's account service; other
// editions do not offer it.
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/LoginHarness.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using vexar::EnumEventType;

TEST(AutoRegReqCMD, OnAnEditionWithoutTheAccountServiceThePlayerIsToldAtOnceThatItIsNotOffered) {
    LoginHarness road;
    ASSERT_TRUE(road.start());
    ASSERT_TRUE(road.until([&road] { return road.heard(EnumEventType::SHOW_SELSERVER.name()); }));
    road.useFakeSockets();
    const auto mark = road.journal().size();
    road.dispatch(EnumEventType::AUTO_REG);
    road.step();
    EXPECT_EQ(road.since(mark), std::vector<std::string>{EnumEventType::SHOW_ALERT.name()})
        << "no wait window that only a time-out would end";
    EXPECT_EQ(road.lastAlertText(), vexar::GlobalString::NOT_OPEN);
    road.advance(21000);
    EXPECT_NE(road.lastAlertText(), vexar::GlobalString::CS_DISCONNECT);
    EXPECT_TRUE(road.loginSocket().connectRequests().empty());
    EXPECT_TRUE(road.gameSocket().connectRequests().empty());
}

} // namespace
} // namespace logintest
