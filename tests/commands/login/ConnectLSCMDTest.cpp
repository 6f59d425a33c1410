// Connecting to a login server of the chosen zone: one drawn at random on every attempt, the
// start parameters' host and port, and the zones that cannot be reached.
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "login/LoginHarness.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "platform/random/Random.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using testsupport::FakeSocket;
using vexar::EnumEventType;

// Starts a client on fake sockets and makes zone 1 the current one. Its three servers differ in
// host and port, so the address asked for shows which entry was drawn.
class ConnectLSCMDTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(road.start());
        road.useFakeSockets();
        zone = road.loginModel()->getZone(1);
        ASSERT_NE(zone, nullptr);
        zone->vecLS = {{"a", 1}, {"b", 2}, {"c", 3}};
        road.loginModel()->currZone(zone);
    }
    // The random source is set through GlobalFunction and not through the fixture, so it would
    // outlast the test that scripted it; it is reset here for all of them.
    ~ConnectLSCMDTest() override { vexar::GlobalFunction::setRandomSource(nullptr); }

    std::vector<std::string> hostsAskedFor() {
        std::vector<std::string> hosts;
        for (const auto& request : road.loginSocket().connectRequests()) {
            hosts.push_back(request.host + ":" + std::to_string(request.port));
        }
        return hosts;
    }

    // One attempt that fails, so the next one connects anew.
    void attempt() {
        // The request has to exist before it can be failed, and the step afterwards lets the
        // client handle the failure before the next attempt.
        road.dispatch(EnumEventType::CONNECT_LS);
        road.loginSocket().failConnection();
        road.step();
    }

    LoginHarness road;
    std::shared_ptr<vexar::ZoneVO> zone;
};

TEST_F(ConnectLSCMDTest, EachAttemptDrawsOneOfTheZonesLoginServers) {
    // With three servers, 0.9 gives 2.7 and so index 2 (c), 0.0 gives index 0 (a), and 0.5 gives
    // 1.5 and so index 1 (b).
    vexar::GlobalFunction::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::vector{0.9, 0.0, 0.5}));
    const auto mark = road.journal().size();
    attempt();
    attempt();
    attempt();
    EXPECT_EQ(hostsAskedFor(), (std::vector<std::string>{"c:3", "a:1", "b:2"}));
    EXPECT_EQ(road.since(mark).front(), EnumEventType::CONNECT_LS.name());
    EXPECT_EQ(road.since(mark).at(1), EnumEventType::SHOW_WAIT.name());
}

TEST_F(ConnectLSCMDTest, AZoneWithOneLoginServerAlwaysConnectsToItWithoutADraw) {
    // The model was given this same zone object in SetUp, so replacing its list here is enough and
    // currZone need not be called again.
    zone->vecLS = {{"only", 9}};
    vexar::GlobalFunction::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::vector{0.9}));
    attempt();
    EXPECT_EQ(hostsAskedFor(), std::vector<std::string>{"only:9"});
}

TEST_F(ConnectLSCMDTest, StartParametersReplaceTheDrawnServerForGood) {
    vexar::GlobalConfig::g_snsParam = {{"host", "host.example"}, {"port", "7001"}};
    // A draw of 0.0 picks the first entry, which is why the replacement is looked for at the front
    // of the list below. The port is given as text and ends up as the number 7001.
    vexar::GlobalFunction::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::vector{0.0}));
    attempt();
    EXPECT_EQ(hostsAskedFor(), std::vector<std::string>{"host.example:7001"});
    EXPECT_EQ(zone->vecLS.front(), (vexar::LoginServerVO{"host.example", 7001}));
}

TEST_F(ConnectLSCMDTest, AConnectedSocketIsLeftAloneAndNothingGoesOut) {
    road.dispatch(EnumEventType::CONNECT_LS);
    road.acceptLogin();
    // Counted after the connection is accepted, so that whatever connecting itself wrote is not
    // taken for output of the second dispatch.
    const auto written = road.loginSocket().written().size();
    road.dispatch(EnumEventType::CONNECT_LS);
    road.step();
    EXPECT_EQ(road.loginSocket().connectRequests().size(), 1u);
    EXPECT_EQ(road.loginSocket().written().size(), written);
}

TEST_F(ConnectLSCMDTest, AZoneThatCannotBeReachedIsANetworkErrorWithoutAWait) {
    for (const bool withZone : {true, false}) {
        SCOPED_TRACE(withZone ? "a zone without login servers" : "no zone");
        zone->vecLS.clear();
        road.loginModel()->currZone(withZone ? zone : nullptr);
        const auto mark = road.journal().size();
        road.dispatch(EnumEventType::CONNECT_LS);
        // The whole journal since the mark is compared, so a SHOW_WAIT between the two would fail.
        // No step is run first: the alert must come within the dispatch itself.
        EXPECT_EQ(road.since(mark), (std::vector<std::string>{EnumEventType::CONNECT_LS.name(),
                                                              EnumEventType::SHOW_ALERT.name()}));
        EXPECT_EQ(road.lastAlertText(), vexar::GlobalString::NETWORK_ERR);
        EXPECT_TRUE(road.loginSocket().connectRequests().empty());
    }
}

} // namespace
} // namespace logintest
