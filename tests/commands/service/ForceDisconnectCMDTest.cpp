/*
 * Delivers the forced-disconnect message through a fake game socket and moves time by hand to see
 * when both connections close and the message box appears. A test first fixes the random source,
 * then delivers the message, then steps the frames, because the length of the wait comes from that
 * source. The event log and the log capture show the outcome from two sides: the boxes raised and
 * the sockets closed.
 */
#include "commands/service/ForceDisconnectCMD.h"

#include "commands/service/DisconnectedCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "platform/random/Random.h"
#include "services/SocketServiceHarness.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

using nettest::EventLog;
using platform::LogLevel;
using vexar::EnumEventType;
using vexar::ForceDisconnectCMD;
using vexar::GlobalFunction;

namespace {

class ForceDisconnectCMDTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    ForceDisconnectCMDTest() {
        // The message has no body, so the number alone makes a complete frame. The same number as
        // text is the event type the command below is bound to.
        service->registerHandler("20485", vexar::SocketService::NO_BODY);
        add(platform::BeanAddition::command<ForceDisconnectCMD>("20485"));
        // The lost-connection command is bound as well, so that a wrongly raised lost-connection
        // alert would appear in the same event log and be counted.
        add(platform::BeanAddition::command<vexar::DisconnectedCMD>("0"));
        connectBoth();
    }

    // Opens both sockets and handles their socket events.
    void connectBoth() {
        open(0);
        open(1);
        displayFrame();
        displayFrame();
    }

    // The random source is static and outlives the fixture. Without this reset the next test would
    // go on drawing from this one's source.
    ~ForceDisconnectCMDTest() override { GlobalFunction::setRandomSource(nullptr); }

    void drawFrom(std::shared_ptr<platform::RandomSource> source) {
        GlobalFunction::setRandomSource(std::move(source));
    }

    // Delivering only hands over the bytes; the frame lets the service handle them and the command
    // start its wait. Callers then step the full drawn time from here.
    void forceDisconnect() {
        game->deliver(testsupport::frameBytes(20485));
        displayFrame();
    }

    // Lets waitMs pass from now, the last millisecond in a frame of its own.
    void wait(std::int64_t waitMs) {
        // For a wait of 10'000 this passes 9'999 ms, checks that no box has shown and both sockets
        // are open, then passes the last one. The event log has to be empty on entry, or an
        // earlier box would fail the check.
        frame(waitMs - 1);
        ASSERT_TRUE(events.entries().empty()) << "nothing shows before the wait is over";
        ASSERT_TRUE(service->isConnectedSocket(0) && service->isConnectedSocket(1));
        frame(1);
    }

    // The log listens for SHOW_ALERT alone, so the cast fits each entry and the size of the result
    // is the number of boxes shown.
    std::vector<std::shared_ptr<vexar::MessageVO>> alerts() const {
        std::vector<std::shared_ptr<vexar::MessageVO>> shown;
        for (const auto& entry : events.entries()) {
            shown.push_back(std::any_cast<std::shared_ptr<vexar::MessageVO>>(entry.data));
        }
        return shown;
    }

    EventLog events{dispatcher(), {EnumEventType::SHOW_ALERT.name()}};
    testsupport::LogCapture log;
};

} // namespace

TEST_F(ForceDisconnectCMDTest, AfterTheRandomWaitBothConnectionsCloseAndTheForcedBoxShows) {
    // The same seed again gives the draw the command makes.
    drawFrom(std::make_shared<platform::SeededRandom>(20485));
    // The bounds must equal those the command uses. This draw moves the generator on, so a fresh
    // one with the same seed is installed before the message; otherwise the command would get the
    // second number.
    const std::int32_t expectedWait = GlobalFunction::randRange(10'000, 60'000);
    drawFrom(std::make_shared<platform::SeededRandom>(20485));
    forceDisconnect();
    wait(expectedWait);
    EXPECT_FALSE(service->isConnectedSocket(0));
    EXPECT_FALSE(service->isConnectedSocket(1));
    EXPECT_TRUE(log.contains(LogLevel::Info, "The client is closing the socket 0"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "The client is closing the socket 1"));
    // Gives the events of the two closures time to arrive, so that a late lost-connection alert
    // would still be counted below.
    for (int i = 0; i < 5; ++i) {
        displayFrame();
    }
    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u) << "closing from the client shows no lost-connection alert";
    EXPECT_EQ(shown[0]->message, vexar::GlobalString::FORCE_DISCONNECT);
    EXPECT_TRUE(shown[0]->bForce);
    EXPECT_FALSE(shown[0]->bConfirm);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(shown[0]->okEvtType));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(shown[0]->cancelEvtType));
}

TEST_F(ForceDisconnectCMDTest, TheWaitSpansTenToSixtySecondsBothIncluded) {
    struct Case {
        double draw;
        std::int64_t waitMs;
    };
    // The middle draw 0.5 gives 35'000, halfway between the bounds, and a draw just below 1 still
    // reaches 60'000, so the upper bound belongs to the range.
    for (const Case c : {Case{0.0, 10'000}, Case{0.5, 35'000}, Case{0.99999999, 60'000}}) {
        events.clear();
        // The case before has closed both sockets, and wait needs them open.
        if (!service->isConnectedSocket(0)) {
            connectBoth();
        }
        drawFrom(std::make_shared<platform::ScriptedRandom>(std::vector<double>{c.draw}));
        forceDisconnect();
        wait(c.waitMs);
        EXPECT_EQ(alerts().size(), 1u) << c.draw;
    }
}

TEST_F(ForceDisconnectCMDTest, EachMessageRunsItsOwnWaitAndTheSecondFindsTheSocketsClosed) {
    // The draws give waits of 10'000 and 20'000 ms. The first message comes at 0 and is due at
    // 10'000; the second comes at 5'000 and is due at 25'000, which the last frame of 15'000
    // reaches.
    drawFrom(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.0, 0.2}));
    forceDisconnect();
    frame(5'000);
    forceDisconnect();
    frame(5'000);
    EXPECT_EQ(alerts().size(), 1u);
    // Drops the closing lines written by the first wait, so that a line found afterwards could
    // come from the second alone.
    log.clear();
    frame(15'000);
    EXPECT_EQ(alerts().size(), 2u);
    EXPECT_FALSE(log.containsAny("The client is closing the socket"));
}

TEST_F(ForceDisconnectCMDTest, QuittingDuringTheWaitStillShowsTheBox) {
    drawFrom(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.0}));
    forceDisconnect();
    // Closing the sockets by hand does not cancel the wait, and it raises no alert of its own, so
    // the single box below is the forced one.
    service->closeSocket(0);
    service->closeSocket(1);
    frame(10'000);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->message, vexar::GlobalString::FORCE_DISCONNECT);
}

TEST_F(ForceDisconnectCMDTest, AClientThatGoesAwayDuringTheWaitEndsItWithNothingDone) {
    drawFrom(std::make_shared<platform::ScriptedRandom>(std::vector<double>{0.0}));
    forceDisconnect();
    // Destroys the container while the wait is pending. The service is still usable afterwards, so
    // the open sockets and the missing log line can show that the wait did nothing when its time
    // came.
    container.reset();
    frame(10'000);

    EXPECT_TRUE(service->isConnectedSocket(0) && service->isConnectedSocket(1));
    EXPECT_FALSE(log.containsAny("The client is closing the socket"));
}
