/*
 * Checks what the client sets up when it starts and what it takes down when it stops. Except for
 * the table test of designWidthFor, the tests set a ClientHarness's runtime, window, language or
 * settings first, then call start or startUp, and read the results afterwards. Those results lie
 * partly in the client and its engine and partly in process-wide state such as GlobalVar,
 * TimerManager and LogHelper. That shared state outlives a harness, so tests that depend on a
 * clean or known beginning arrange it themselves.
 */
#include "vxrClient.h"

#include "commands/service/cs/vexar/AllVexarCMD.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "platform/console/DebugConsole.h"
#include "platform/display/Sprite.h"
#include "platform/engine/DisplayEngine.h"
#include "protocol/ProtoCodec.h"
#include "protocol/vexar.pb.h"
#include "support/FakeSocket.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"
#include "support/TraceCapture.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/LogHelper.h"
#include "tqfw/util/TimerManager.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::ClientHarness;
using vexar::GlobalVar;
using vexar::vxrClient;

// The bound itself is not wide: 1700 x 1000 is exactly 1.7 and keeps 960, while 1136 x 640 is
// 1.775 and gets 1136. The rows with a height of 0 pin down that a screen without a ratio falls
// back to 960.
TEST(vxrClient, TheDesignIsWideOnlyOnScreensLongerThanSeventeenToTen) {
    const struct {
        platform::ScreenSize screen;
        double width;
    } cases[] = {
        {{1700, 1000}, 960}, {{1920, 1080}, 1136}, {{1136, 640}, 1136}, {{2436, 1125}, 1136},
        {{1024, 768}, 960},  {{1500, 1000}, 960},  {{1280, 800}, 960},  {{960, 640}, 960},
        {{960, 0}, 960},     {{0, 0}, 960},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vxrClient::designWidthFor(c.screen), c.width) << c.screen.width << "x" << c.screen.height;
    }
}

// Screen and window have different shapes on purpose, so the stage width tells which one was used:
// 1920 x 1080 is about 1.78 and gives 1136, whereas 1024 x 768 is about 1.33 and would give 960.
TEST(vxrClient, OnTheRuntimeTheFullScreenDecidesTheStageWhileWindowsStayDesignedFor960) {
    ClientHarness harness;
    harness.runtime.setScreenSize({1920, 1080});
    harness.windowSize = {1024, 768};
    harness.start();

    EXPECT_TRUE(GlobalVar::g_bMobile);
    const auto& settings = harness.engine().settings();
    EXPECT_EQ(settings.stageWidth, 1136);
    EXPECT_EQ(settings.stageHeight, 640);
    EXPECT_EQ(settings.screen.width, 1920);
    EXPECT_EQ(settings.screen.height, 1080);
    EXPECT_TRUE(settings.handleLostContext);
    EXPECT_EQ(harness.engine().stage().stageWidth(), 1136);
    // The wide stage must not leak into these globals: they stay at 960 x 640 and its halves
    // although the stage is 1136 wide.
    EXPECT_EQ(GlobalVar::g_width, 960u);
    EXPECT_EQ(GlobalVar::g_height, 640u);
    EXPECT_EQ(GlobalVar::g_halfWidth, 480u);
    EXPECT_EQ(GlobalVar::g_halfHeight, 320u);
}

// Takes the same screen and window as the runtime test and changes just the player type, so the
// different stage width and screen size can come from nothing else.
TEST(vxrClient, ADevelopmentPlayerTakesItsWindowInsteadOfTheScreen) {
    ClientHarness harness;
    harness.runtime.setPlayerType("StandAlone");
    harness.runtime.setScreenSize({1920, 1080});
    harness.windowSize = {1024, 768};
    harness.start();

    EXPECT_FALSE(GlobalVar::g_bMobile);
    const auto& settings = harness.engine().settings();
    EXPECT_EQ(settings.stageWidth, 960);
    EXPECT_EQ(settings.screen.width, 1024);
    EXPECT_EQ(settings.screen.height, 768);
}

// Both spellings of the ten numerals are compared whole, so a wrong order or a single wrong entry
// fails too. SCOPED_TRACE names the language in the failure message, since the assertion is shared
// by the five editions.
TEST(vxrClient, NumeralsAreDigitsOutsideTheChineseEditions) {
    const std::array<std::string, 10> digits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::array<std::string, 10> chinese = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    const struct {
        const char* language;
        bool digits;
    } cases[] = {{"en", true}, {"de", true}, {"es", true}, {"cn_s", false}, {"cn_t", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Each edition starts in a process of its own.
        vexar::GameSession::startFresh();
        ClientHarness harness;
        harness.language = c.language;
        harness.start();
        EXPECT_EQ(GlobalVar::g_chineseNum, c.digits ? digits : chinese);
    }
}

// The first client is left in the middle of a list: its page has one entry and bfinished 0, so the
// collector still waits for more. The inner scope destroys that harness before the second one is
// built, and the second start must then find no collection under way.
TEST(vxrClient, AClientStartedAfterAnotherKeepsNothingOfTheListsTheOtherWasStillReceiving) {
    {
        ClientHarness first;
        ASSERT_TRUE(first.startUp());
        protocol::Channel2U_AllOrganism page;
        page.add_vorganisms()->set_nid(101);
        page.set_bfinished(0);
        first.connectFakeGameServer().deliver(testsupport::frameBytes(4108, vexar::ProtoCodec::encode(page)));
        // The delivered bytes are handled while frames run, so the test runs a few before it looks
        // at the collector.
        for (int frame = 0; frame < 4; ++frame) {
            first.runFrame();
        }
        // Guards the point of the test: if the page had never arrived, the last expectation would
        // hold without proving anything.
        ASSERT_TRUE(vexar::AllVexarCMD::isCollecting()) << "the run ends before the list's last page";
    }
    ClientHarness second;
    second.start();
    EXPECT_FALSE(vexar::AllVexarCMD::isCollecting());
}

TEST(vxrClient, TheTimerUnitIsHalfASecond) {
    // Sets a value other than the expected one, so that 500 can come only from the start that
    // follows and not from what an earlier test left in the singleton.
    vexar::TimerManager::getInstance().setTimerUnit(1000);
    ClientHarness harness;
    harness.start();
    EXPECT_EQ(vexar::TimerManager::getInstance().timerUnit(), 500);
}

// Follows one log line to its two ends, the trace and the console, and checks that stopping the
// client turns LogHelper off again.
TEST(vxrClient, OutsideStoreReviewTheConsoleTakesEveryLogLine) {
    ClientHarness harness;
    harness.settings.consolePassword = "2468";
    ASSERT_TRUE(harness.startUp());

    const auto& console = harness.client().console();
    ASSERT_NE(console, nullptr);
    const auto& settings = console->settings();
    EXPECT_EQ(settings.password, "2468");
    EXPECT_EQ(settings.width, 960);
    EXPECT_EQ(settings.height, 250);
    EXPECT_TRUE(settings.showTimestamps);
    EXPECT_TRUE(vexar::LogHelper::getInstance().enabled());
    EXPECT_TRUE(harness.logged(platform::LogLevel::Info, "all load complete"));

    testsupport::TraceCapture trace;
    platform::logWarning("the socket closed");
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"[WARN] the socket closed"})
        << "traced once, not twice";
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(console->lines().empty());
    EXPECT_EQ(console->lines().back().message, "the socket closed");

    harness.stop();
    EXPECT_FALSE(vexar::LogHelper::getInstance().enabled());
}

TEST(vxrClient, InStoreReviewThereIsNoConsoleAndNothingIsLogged) {
    // Declared before the harness, so it already listens while the client starts up and would hold
    // a line logged during that time.
    testsupport::LogCapture log;
    ClientHarness harness;
    harness.audit = true;
    ASSERT_TRUE(harness.startUp());
    EXPECT_EQ(harness.client().console(), nullptr);
    EXPECT_FALSE(vexar::LogHelper::getInstance().enabled());
    EXPECT_TRUE(log.lines().empty());

    harness.stop();
    // Shows that the capture does receive lines once the client has gone, so the empty list above
    // means silence and not a capture that hears nothing.
    platform::logInfo("after the client");
    EXPECT_TRUE(log.containsAny("after the client"));
}

// A window whose going forgets its own cache entry, as windows built anew at each opening do.
class ForgettingWindow : public platform::Sprite {
public:
    ForgettingWindow(std::string key, int& disposed) : m_key(std::move(key)), m_disposed(disposed) {}
    void dispose() override {
        // The erase may drop the map's reference, and the lines after it still use this object.
        // Whoever calls dispose therefore has to hold a reference of its own until the call
        // returns. A loop over g_Views that calls dispose directly would also have its iterator
        // invalidated here.
        GlobalVar::g_Views.erase(m_key);
        ++m_disposed;
        platform::Sprite::dispose();
    }

private:
    std::string m_key;
    // Refers to the test's counter, which has to outlive the window's dispose.
    int& m_disposed;
};

TEST(vxrClient, AtTheEndEveryCachedWindowGoesEvenOnesThatForgetTheirEntryWhileGoing) {
    ClientHarness harness;
    ASSERT_TRUE(harness.startUp());
    int disposed = 0;
    for (const std::string key : {"a", "b", "c"}) {
        GlobalVar::g_Views[key] = std::make_shared<ForgettingWindow>(key, disposed);
    }

    // Stops explicitly instead of leaving it to the harness's destructor: disposed is declared
    // after the harness and so is destroyed before it, and the counts have to be read after the
    // stop.
    harness.stop();
    EXPECT_EQ(disposed, 3);
    EXPECT_TRUE(GlobalVar::g_Views.empty());
}

} // namespace
