// Answer commands get the decoded message of their id's class, and never run without it.
#include "services/MessageCommand.h"

#include "platform/container/BeanAddition.h"
#include "protocol/player.pb.h"
#include "services/SocketServiceHarness.h"
#include "services/ids/PlayerIds.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class CoinsCMD : public vexar::MessageCommand<protocol::Channel2U_UserCoin> {
public:
    void execute(const protocol::Channel2U_UserCoin& coins) override {
        journal().push_back("coins " + std::to_string(coins.ngold()));
    }
};

class DayCMD : public vexar::MessageCommand<vexar::NoBody> {
public:
    void execute() override { journal().push_back("day"); }
};

class MessageCommandTest : public ::testing::Test, public nettest::FakeSocketHarness {
protected:
    MessageCommandTest() {
        journal().clear();
        service->registerHandler(vexar::EnumProto::CHANEL2U_NMID_MONEY);
        service->registerHandler(vexar::EnumProto::CHANEL2U_NMID_DayUpdate);
        add(platform::BeanAddition::command<CoinsCMD>(vexar::EnumProto::CHANEL2U_NMID_MONEY));
        add(platform::BeanAddition::command<DayCMD>(vexar::EnumProto::CHANEL2U_NMID_DayUpdate));
        open(1);
        displayFrame();
    }

    void receive(const nettest::Bytes& frame) {
        game->deliver(frame);
        displayFrame();
    }
};

TEST_F(MessageCommandTest, AReceivedMessageReachesItsCommandAsItsClass) {
    protocol::Channel2U_UserCoin coins;
    coins.set_ngold(70);
    receive(nettest::frameOf(4183, coins));
    receive(testsupport::frameBytes(4264));
    EXPECT_EQ(journal(), (std::vector<std::string>{"coins 70", "day"}));
}

TEST_F(MessageCommandTest, AMessageEventWithoutItsMessageIsReportedAndNotRun) {
    testsupport::LogCapture log;
    dispatcher().dispatch(vexar::EnumProto::CHANEL2U_NMID_MONEY, nullptr);
    dispatcher().dispatch("4183", std::make_shared<const protocol::Channel2U_UserData>());
    dispatcher().dispatch("4183");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(log.count(platform::LogLevel::Error), 3u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "CoinsCMD"));
}

} // namespace
