// Naming a new role: the word filter before anything goes out, the naming sent behind the wait,
// and a refused naming that leaves the role where it was.
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "login/LoginHarness.h"
#include "login/NameAndHeadVO.h"
#include "platform/native/FakeNativeExtensions.h"
#include "models/vo/PlayerVO.h"
#include "protocol/login.pb.h"
#include "services/ids/LoginIds.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

class NameAndIconCMDTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // road that did not start.
        ASSERT_TRUE(road.start());
        road.useFakeSockets();
        road.socketService()->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", 2);
        road.acceptGame();
        // Taken last, after the connection is accepted, so that frames already written by then are
        // not counted as the test's own.
        sentBefore = LoginHarness::framesOf(road.gameSocket()).size();
    }

    // Reads all frames of the game socket again and drops the first sentBefore of them. The
    // subtraction is only valid while the socket keeps its earlier frames; a shorter list would
    // put the start past the end.
    std::vector<testsupport::PeerFrame> sentSince() {
        const auto frames = LoginHarness::framesOf(road.gameSocket());
        return {frames.begin() + static_cast<std::ptrdiff_t>(sentBefore), frames.end()};
    }

    LoginHarness road;
    std::size_t sentBefore = 0;
};

TEST_F(NameAndIconCMDTest, ANameTheFilterRejectsIsRefusedHereAndNothingGoesOut) {
    for (const char* name : {"idiot", "my badword", "笨蛋"}) {
        SCOPED_TRACE(name);
        // The mark is taken anew for each name, so each pass compares only its own events. The
        // list must hold the alert and nothing else, which also rules out a SHOW_WAIT that no
        // answer would ever remove.
        const auto mark = road.journal().size();
        road.dispatch(EnumProto::U2CHANEL_NMID_SetNameAndHead, vexar::NameAndHeadVO{1205, name});
        EXPECT_EQ(road.since(mark), std::vector<std::string>{EnumEventType::SHOW_ALERT.name()});
        EXPECT_EQ(road.lastAlertText(), "Includes illegal characters");
    }
    // Checked once after the loop, and so covers all three names together.
    EXPECT_TRUE(sentSince().empty());
}

TEST_F(NameAndIconCMDTest, AnAcceptableNameGoesToTheGameServerWithTheHeadBehindTheWait) {
    const auto mark = road.journal().size();
    road.dispatch(EnumProto::U2CHANEL_NMID_SetNameAndHead, vexar::NameAndHeadVO{1205, "Rex 星"});
    EXPECT_EQ(road.since(mark), std::vector<std::string>{EnumEventType::SHOW_WAIT.name()});
    const auto sent = sentSince();
    // Fatal on purpose: the lines below index sent[0], which does not exist if nothing went out.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 4380);
    const auto naming = LoginHarness::decoded<protocol::U2Channel_SetNameAndHead>(sent[0]);
    EXPECT_EQ(naming.nheadid(), 1205);
    EXPECT_EQ(naming.strname(), "Rex 星");
}

TEST_F(NameAndIconCMDTest, ARefusedNamingShowsTheErrorAndKeepsTheRoleUnnamed) {
    // The role starts blank while the refused answer carries a name and a head. If the command
    // copied either one despite the code 7, the checks at the end would see "Rex" or 1205.
    road.player().name = "";
    road.player().iconID = 0;
    protocol::Channel2U_SetNameAndHead answer;
    answer.set_nret(7);
    answer.set_nheadid(1205);
    answer.set_strname("Rex");
    // The kit may not exist yet, which counts as zero calls. Comparing the count before and after,
    // instead of expecting zero, keeps calls made during setup out of the result.
    const auto kitCalls = [this] { return road.kit() ? road.kit()->calls().size() : 0u; };
    const auto callsBefore = kitCalls();
    const auto mark = road.journal().size();
    road.answer(EnumProto::CHANEL2U_NMID_SetNameAndHead, answer);

    // The wait goes first, then the code, then the alert. The comparison is exact, so an
    // additional journalled event would fail the test as well.
    EXPECT_EQ(road.since(mark),
              (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                                        EnumEventType::SHOW_ALERT.name()}));
    // The cast throws unless the event carries exactly a std::int32_t, so the payload's type is
    // checked along with its value.
    EXPECT_EQ(std::any_cast<std::int32_t>(road.lastData(EnumEventType::ERROR_CODE.name())), 7);
    EXPECT_EQ(road.player().name, "");
    EXPECT_EQ(road.player().iconID, 0);
    EXPECT_EQ(kitCalls(), callsBefore) << "no role report reaches the kit";
}

} // namespace
} // namespace logintest
