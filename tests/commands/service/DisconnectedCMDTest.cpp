/*
 * Drives the command bound to the socket-closed event "0" and records the events it raises. One
 * test loses a real fake connection, so the event comes from the socket service, while the other
 * dispatches "0" by hand with data the command must ignore.
 */
#include "commands/service/DisconnectedCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "services/SocketServiceHarness.h"

#include <gtest/gtest.h>

using nettest::EventLog;
using vexar::EnumEventType;

namespace {

class DisconnectedCMDTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    DisconnectedCMDTest() { add(platform::BeanAddition::command<vexar::DisconnectedCMD>("0")); }

    EventLog events{dispatcher(),
                    {EnumEventType::REMOVE_WAIT.name(), EnumEventType::REMOVE_GUIDE.name(),
                     EnumEventType::SHOW_ALERT.name()}};
};

} // namespace

TEST_F(DisconnectedCMDTest, LosingTheGameServerAlertsAndOffersTheWayBackToLogin) {
    open(1);
    game->peerClose();
    displayFrame();
    displayFrame();
    ASSERT_EQ(events.types(),
              (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::REMOVE_GUIDE.name(),
                                        EnumEventType::SHOW_ALERT.name()}));
    // The index is valid because the assertion above ends the test unless exactly three events
    // arrived in this order.
    const auto alert = std::any_cast<std::shared_ptr<vexar::MessageVO>>(events.entries()[2].data);
    EXPECT_EQ(alert->message, vexar::GlobalString::CS_DISCONNECT);
    EXPECT_FALSE(alert->bConfirm);
    // The follow-up is a variant: monostate means that a button raises nothing, a DeferredEvent
    // holds the event to raise later. Here OK carries QUIT_GAME with true.
    const auto* ok = std::get_if<platform::DeferredEvent>(&alert->okEvtType);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->as(EnumEventType::QUIT_GAME), nullptr);
    EXPECT_TRUE(*ok->as(EnumEventType::QUIT_GAME));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(alert->cancelEvtType));
}

TEST_F(DisconnectedCMDTest, OnlyTheGameServerCounts) {
    struct Case {
        std::any data;
        const char* what;
    };
    // The index must be an unsigned 32-bit 1 to count. The text "1" has the right digit but the
    // wrong type, so it must be passed over without an exception. The log is never cleared, so an
    // event from an earlier case would fail the later ones too.
    const Case cases[] = {{std::uint32_t{0}, "the login server"},
                          {std::uint32_t{2}, "the empty slot"},
                          {std::any{}, "no index"},
                          {std::string("1"), "an index of another type"}};
    for (const auto& c : cases) {
        dispatcher().dispatch("0", c.data);
        EXPECT_TRUE(events.entries().empty()) << c.what;
    }
}
