/*
 * Sends the server time through the fake game socket and checks the clock in the model, its copy
 * in GlobalVar and the tick event that follows a second later. It also checks that an event with
 * the wrong data changes nothing.
 */
#include "commands/service/ServerTimeCMD.h"

#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/PingModel.h"
#include "protocol/common.pb.h"
#include "services/SocketServiceHarness.h"
#include "services/ids/CommonIds.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>

using nettest::EventLog;
using vexar::EnumEventType;
using vexar::GlobalVar;

namespace {

class ServerTimeCMDTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    ServerTimeCMDTest() {
        service->registerHandler(vexar::EnumProto::S2U_NMID_ServerTime);
        // The container gets the test's own instance, so the tests read the very object the
        // command writes to.
        add(platform::BeanAddition::of(model));
        add(platform::BeanAddition::command<vexar::ServerTimeCMD>(vexar::EnumProto::S2U_NMID_ServerTime));
        open(1);
        displayFrame();
    }

    std::shared_ptr<vexar::PingModel> model = std::make_shared<vexar::PingModel>();
    EventLog ticks{dispatcher(), {EnumEventType::UPDATE_SERVER_TIME.name()}};
};

} // namespace

TEST_F(ServerTimeCMDTest, TheTimeMessageSetsAndStartsTheClock) {
    // The value lies above the signed 32-bit limit of 2'147'483'647; read as signed it would
    // become -294'967'296.
    game->deliver(nettest::serverTimeFrame(4'000'000'000u));
    displayFrame();
    EXPECT_EQ(model->serverTime(), 4'000'000'000.0) << "read as unsigned";
    EXPECT_EQ(GlobalVar::g_ServerTime, 4'000'000'000.0);
    frame(1000);
    EXPECT_EQ(model->serverTime(), 4'000'000'001.0);
    // One event in all: the second that passed raised it, and setting the clock raised none.
    EXPECT_EQ(ticks.entries().size(), 1u);
}

TEST_F(ServerTimeCMDTest, AnEventWithoutTheMessageLeavesTheClockAlone) {
    testsupport::LogCapture log;
    // The data is a plain int and not the message. The clock is then still NaN, its state before a
    // first server time.
    dispatcher().dispatch("20486", 1000);
    EXPECT_TRUE(std::isnan(model->serverTime()));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "ServerTimeCMD: event 20486 carries no data"));
}
