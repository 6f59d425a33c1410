/*
 * Starts the launcher in a simulated device and checks what becomes visible from outside: alerts,
 * toasts, calls to native kits, server requests, sound volumes and the exit code. The device,
 * stored data and served files are set up before the start; after it a test pumps the application
 * with runUntil until a condition holds, or with settle when it has to show that something did not
 * happen. The first tests cover the way to the loading screen, the later ones the back key,
 * background changes, invocations and uncaught errors once that screen is up. Tests that loop over
 * start conditions build a new harness for each row, the others use the one in the fixture.
 */
#include "LauncherHarness.h"
#include "global/GlobalConfig.h"
#include "launcher/AutoUpdate.h"
#include "launcher/LoadingScreen.h"
#include "launcher/kits/LJExtension.h"
#include "launcher/kits/OGExtension.h"
#include "platform/native/NativeExtensions.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"
#include "support/UncaughtErrorCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using launchertest::LauncherHarness;
using platform::NativeArguments;

namespace {

// GoogleTest builds a new fixture object for each test, so alerts, requests and native calls are
// counted from zero each time.
class LauncherStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both must be in place before start(). A test that needs other server data replaces it
        // first, as the back key test does with a higher first number in the version line.
        harness.packageList({"res/ui/a.png,a1,5"});
        harness.serveVersion("2016061301,2016061301,0");
    }

    // Hands back the result of runUntil, so callers wrap it in ASSERT_TRUE: most of them go on to
    // use the screen or the kit, which are null if the start got stuck.
    bool startUntilLoadingScreen() {
        harness.start();
        return harness.runUntil([&] { return harness.game().spLoading != nullptr; });
    }

    // Looks the context up anew on each call. A null result means that no publisher kit was
    // opened, which the tests with a failed start use as proof that the launcher stopped early.
    std::shared_ptr<platform::FakeExtensionContext> kit() const {
        return harness.natives.latest(platform::NativeExtensions::PUBLISHER_KIT);
    }

    LauncherHarness harness;
};

} // namespace

TEST_F(LauncherStartTest, WithoutANetworkOnlyTheAlertShowsAndClosingItEndsTheApplication) {
    harness.runtime.setNetwork(false, false);
    harness.start();
    // There is no event to wait for here, since the checks below are mainly about things that must
    // not happen, so the application runs until it is idle.
    harness.settle();
    // Has to be an ASSERT, because the following lines index alert 0.
    ASSERT_EQ(harness.alertCount(), 1u);
    EXPECT_EQ(harness.alert(0).title, "Error");
    EXPECT_EQ(harness.alert(0).text, "Network not connected, please check your network.");
    EXPECT_EQ(harness.alert(0).buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(harness.game().spLoading, nullptr);
    EXPECT_EQ(kit(), nullptr);
    EXPECT_EQ(harness.requests("version.txt"), 0u);
    // The first argument picks the alert, the second its button by position, so this presses "OK"
    // on the only alert.
    harness.runtime.answerAlert(0, 0);
    EXPECT_EQ(harness.runtime.exitCode(), 0);
}

// Row four shows that the two languages are separate: on a German device with "en" stored the
// screen uses the English clip "info", while the quit question stays German. Row one shows the
// fallback: "fr" with nothing stored gives English for both.
TEST_F(LauncherStartTest, TheLoadingScreenFollowsTheLauncherLanguageAndTheAlertsTheDevice) {
    const struct {
        const char* device;
        const char* stored;
        const char* language;
        const char* stateClip;
        const char* quitQuestion;
    } cases[] = {
        {"fr", nullptr, "en", "info", "Confirm to quit the game?"},
        {"en", "de", "de", "info_de", "Confirm to quit the game?"},
        {"es", nullptr, "es", "info_es", "¿Seguro que quieres salir del juego?"},
        {"de", "en", "en", "info", "Spiel verlassen, sicher?"},
        // Only the three languages of the loading screen are taken from the store.
        {"de", "fr", "de", "info_de", "Spiel verlassen, sicher?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " / " + (c.stored ? c.stored : "nothing stored"));
        // The language and the stored text are set before start(), so every row needs a launcher
        // that has not started yet.
        LauncherHarness run;
        run.packageList({});
        run.runtime.setLanguage(c.device);
        // A null entry leaves the store without a "lang" value, which is a different case from
        // storing an empty text.
        if (c.stored != nullptr) {
            run.storeText("lang", c.stored);
        }
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.game().spLoading != nullptr; }));
        EXPECT_EQ(run.game().language(), c.language);
        EXPECT_EQ(run.game().spLoading->stateClip(), c.stateClip);
        EXPECT_EQ(run.game().spLoading->stateFrame(), 1);
        EXPECT_EQ(run.game().spLoading->progressFrame(), 1);
        EXPECT_EQ(run.game().spLoading->bgFrame(), 1);
        EXPECT_EQ(run.game().spLoading->title(), "Vexar");
        EXPECT_TRUE(run.game().spLoading->shown());
        run.runtime.pressBackKey();
        // The question is read from the newest alert, so an alert that was already open would not
        // disturb the check.
        ASSERT_GE(run.alertCount(), 1u);
        EXPECT_EQ(run.alert(run.alertCount() - 1).text, c.quitQuestion);
    }
}

TEST_F(LauncherStartTest, TheKitGetsTheLanguageAndItsSettingsAndTheUpdateStartsWithoutWaiting) {
    harness.runtime.setLanguage("es");
    ASSERT_TRUE(startUntilLoadingScreen());
    ASSERT_NE(kit(), nullptr);
    // The order matters as well as the names: the language has to reach the kit before its init
    // call.
    EXPECT_EQ(kit()->functionNames(), (std::vector<std::string>{"RivmoSetLanguage", "RivmoInit"}));
    EXPECT_EQ(kit()->calls()[0].arguments, (NativeArguments{std::string("es")}));
    EXPECT_EQ(kit()->calls()[1].arguments,
              (NativeArguments{std::string("10086001"), std::string("100001"), false, false, true, 0, 0}));
    // The test plays no status event from the kit, so this request can only come if the update
    // does not wait for the kit's answer to init.
    ASSERT_TRUE(harness.runUntil([&] { return harness.requests("version.txt") == 1; }));
    // Two calls must give the same object. A second wrapper would open another native context,
    // which the count of opened contexts below would show.
    EXPECT_EQ(&harness.game().getPlatformExt(), &harness.game().getPlatformExt());
    EXPECT_EQ(harness.natives.opened().size(), 2u) << "one kit, one maker's extension";
}

TEST_F(LauncherStartTest, TheLoadingScreenIsStretchedOnAnIpadAndCentredElsewhere) {
    // The expected numbers follow from a 960 by 640 stage. On the iPad each axis has its own
    // factor, 2048 / 960 and 1536 / 640, and x is -88 scaled by the horizontal one. Elsewhere the
    // smaller factor serves both axes: 1920 by 1080 gives min(2, 1.6875) = 1.6875, a width of 1620
    // and (1920 - 1620) / 2 = 150 on the left. For 960 by 1000 the factor is 1, which leaves (1000
    // - 640) / 2 = 180 above.
    const struct {
        const char* os;
        platform::ScreenSize screen;
        vexar::LoadingScreen::Placement placement;
    } cases[] = {
        {"iPhone OS 9.3 iPad4,1", {2048, 1536}, {2048.0 / 960, 1536.0 / 640, -88 * 2048.0 / 960, 0}},
        {"Linux 6.1.0", {1920, 1080}, {1.6875, 1.6875, 150, 0}},
        {"Linux 6.1.0", {960, 1000}, {1, 1, 0, 180}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        LauncherHarness run;
        run.packageList({});
        run.runtime.setOs(c.os);
        run.runtime.setScreenSize(c.screen);
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.game().spLoading != nullptr; }));
        const auto& placement = run.game().spLoading->placement();
        EXPECT_DOUBLE_EQ(placement.scaleX, c.placement.scaleX);
        EXPECT_DOUBLE_EQ(placement.scaleY, c.placement.scaleY);
        EXPECT_DOUBLE_EQ(placement.x, c.placement.x);
        EXPECT_DOUBLE_EQ(placement.y, c.placement.y);
    }
}

TEST_F(LauncherStartTest, ALoadingScreenLeftInTheCacheFolderIsPreferred) {
    // Written under the same name as the packaged asset, which stays in the application folder, so
    // the test shows which of the two wins.
    harness.cacheFolder.write(vexar::vxrGame::LOADING_ASSET, "newer screen");
    ASSERT_TRUE(startUntilLoadingScreen());
    const std::string asset(harness.game().spLoading->asset().begin(),
                            harness.game().spLoading->asset().end());
    EXPECT_EQ(asset, "newer screen");
}

TEST_F(LauncherStartTest, WithoutItsLoadingScreenNothingFollows) {
    // Removed before the start, with nothing in the cache folder to take its place. The checks
    // then go down the chain: no screen, no kit, no update object, no version request.
    std::filesystem::remove(harness.applicationFolder.path() / vexar::vxrGame::LOADING_ASSET);
    // Has to exist before start(), or the error logged on the way would be missed.
    testsupport::LogCapture log;
    harness.start();
    harness.settle();
    EXPECT_EQ(harness.game().spLoading, nullptr);
    EXPECT_EQ(kit(), nullptr);
    EXPECT_EQ(harness.game().update(), nullptr);
    EXPECT_EQ(harness.requests("version.txt"), 0u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "the loading screen cannot be loaded"));
}

TEST_F(LauncherStartTest, GoingToTheBackgroundMutesOnlyWhileTheSoundIsOn) {
    ASSERT_TRUE(startUntilLoadingScreen());
    harness.runtime.notifyDeactivated();
    harness.runtime.notifyActivated();
    // Deactivation sets the volume to 0 and activation sets it back to 1.
    EXPECT_EQ(harness.volumes, (std::vector<double>{0, 1}));

    vexar::GlobalConfig::g_bSound = false;
    harness.runtime.notifyDeactivated();
    harness.runtime.notifyActivated();
    // The list still holds the first pair only; a volume set while the sound is off would appear
    // as a third entry.
    EXPECT_EQ(harness.volumes, (std::vector<double>{0, 1}));
}

TEST_F(LauncherStartTest, TheBackKeyAsksBeforeQuittingAndCancelLeavesTheUpdateRunning) {
    // With the first number raised above the second the launcher goes on to fetch filelist.bin, so
    // there is a running update to interrupt.
    harness.serveVersion("2016070101,2016061301,0");
    const auto list = LauncherHarness::packList({"res/ui/a.png,a1,5"});
    // The answer is held back until releaseHeld(), which keeps the update waiting in mid-download
    // while the key is pressed. The view is given its length because the packed list is binary and
    // may contain zero bytes.
    harness.server.addHeld(std::string(LauncherHarness::BASE) + "filelist.bin",
                           std::string_view(reinterpret_cast<const char*>(list.data()), list.size()));
    ASSERT_TRUE(startUntilLoadingScreen());
    ASSERT_TRUE(harness.runUntil([&] { return harness.requests("filelist.bin") == 1; }));
    EXPECT_TRUE(harness.runtime.pressBackKey()) << "the key's own action is suppressed";
    ASSERT_EQ(harness.alertCount(), 1u);
    EXPECT_EQ(harness.alert(0).title, "Vexar");
    EXPECT_EQ(harness.alert(0).buttons, (std::vector<std::string>{"OK", "Cancel"}));
    // Button 1 is "Cancel".
    harness.runtime.answerAlert(0, 1);
    EXPECT_FALSE(harness.runtime.exitCode());
    harness.server.releaseHeld();
    ASSERT_TRUE(harness.runUntil([&] { return harness.updateEnded(); }));
    // Still the one alert from the back key: the update came to its end without raising another.
    EXPECT_EQ(harness.alertCount(), 1u);

    harness.runtime.pressBackKey();
    harness.runtime.answerAlert(harness.alertCount() - 1, 0);
    EXPECT_EQ(harness.runtime.exitCode(), 0);
}

TEST_F(LauncherStartTest, InvocationsAndUncaughtErrorsAreReported) {
    ASSERT_TRUE(startUntilLoadingScreen());
    harness.game().onInvoke({"--zone", "7"});
    const auto maker = harness.natives.latest(platform::NativeExtensions::MAKER_EXTENSION);
    ASSERT_NE(maker, nullptr);
    // The invoke arguments are joined with spaces behind the word "invoke". Reading the front
    // entry also shows that nothing was sent to this extension earlier in the start.
    EXPECT_EQ(maker->calls().front().arguments, (NativeArguments{std::string("invoke --zone 7")}));

    // The start of the runtime version decides where an error is shown: "AND" gives a toast, "WIN"
    // a trace line.
    harness.runtime.setRuntimeVersion("AND 1,0,0,0");
    harness.game().onUncaughtError("TypeError: null");
    ASSERT_EQ(harness.runtime.toasts().size(), 1u);
    EXPECT_EQ(harness.runtime.toasts()[0].text, "TypeError: null");
    EXPECT_EQ(harness.runtime.toasts()[0].durationCode, 1);

    harness.runtime.setRuntimeVersion("WIN 1,0,0,0");
    testsupport::TraceCapture trace;
    harness.game().onUncaughtError("RangeError");
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"RangeError"});
    // The count is unchanged, so the second error went to the trace alone.
    EXPECT_EQ(harness.runtime.toasts().size(), 1u);
}

TEST_F(LauncherStartTest, OnTheKitsWithAnExitFlowTheBackKeyAsksTheKitToQuit) {
    ASSERT_TRUE(startUntilLoadingScreen());
    const struct {
        const char* platform;
        const char* kit;
    } cases[] = {{"qihu", vexar::OGExtension::ID},
                 {"uc", vexar::OGExtension::ID},
                 {"youku", vexar::OGExtension::ID},
                 {"lj", vexar::LJExtension::ID}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        // Changed after the launcher has started, so the platform has to be looked up when the key
        // is pressed.
        vexar::GlobalConfig::g_Platform = c.platform;
        EXPECT_TRUE(harness.runtime.pressBackKey()) << "the key's own action is suppressed";
        const auto kit = harness.natives.latest(c.kit);
        ASSERT_NE(kit, nullptr);
        EXPECT_EQ(kit->functionNames().back(), "quit");
    }
    EXPECT_EQ(harness.natives.latest(vexar::OGExtension::ID)->argumentsOf("quit").size(), 3u);
    // The kit's own exit flow replaces the launcher's question; the two must not appear together.
    EXPECT_EQ(harness.alertCount(), 0u);

    vexar::GlobalConfig::g_Platform = "xiaomi";
    harness.runtime.pressBackKey();
    EXPECT_EQ(harness.alertCount(), 1u) << "the partner kit of xiaomi has no exit flow";
}

TEST_F(LauncherStartTest, AnErrorEscapingAHandlerOfTheFrameLoopReachesTheLauncherWhichGoesOn) {
    // Installed before the launcher starts, so the launcher's own handler takes over from it. It
    // must stay empty while the launcher runs and hear errors again after stop().
    testsupport::UncaughtErrorCapture before;
    harness.runtime.setRuntimeVersion("AND 1,0,0,0");
    ASSERT_TRUE(startUntilLoadingScreen());
    bool later = false;
    harness.application.setTimeout(0, [] { throw std::runtime_error("Error #1009: null object"); });
    // Due in the same frame as the throwing handler and registered after it, so it shows that one
    // failing handler does not end the frame for the rest.
    harness.application.setTimeout(0, [&] { later = true; });
    harness.application.runFrame();
    EXPECT_TRUE(later);
    ASSERT_EQ(harness.runtime.toasts().size(), 1u);
    EXPECT_EQ(harness.runtime.toasts()[0].text, "Error #1009: null object");
    EXPECT_EQ(harness.runtime.toasts()[0].durationCode, 1);
    EXPECT_TRUE(before.messages().empty());

    harness.stop();
    harness.application.setTimeout(0, [] { throw std::runtime_error("after the launcher"); });
    harness.application.runFrame();
    EXPECT_EQ(before.messages(), std::vector<std::string>{"after the launcher"});
}
