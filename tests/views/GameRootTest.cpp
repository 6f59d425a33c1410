/*
 * Starts the whole client in a ClientHarness and checks what GameRoot does on the way to the zone
 * list and afterwards: the order of the start-up events, the loading of the groups, fonts, sound,
 * the wait picture and a lost graphics context. The harness is filled in first, because start-up
 * reads its platform, language, screen and loader configuration. The results are then read from
 * its journal, log, launcher and engine. The test in which start-up must not finish calls start
 * and runs the frames itself.
 */
#include "views/GameRoot.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/layout/TQAssetManager.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/Cookie.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "views/TQViewManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::LogLevel;
using testsupport::ClientHarness;
using vexar::EnumEventType;
using vexar::GameRoot;
using vexar::GlobalConfig;

// In the order in which they are raised. The list serves both as the events to listen for and as
// the middle of the expected journal.
const std::vector<std::string> kChain = {
    EnumEventType::INIT_CONFIGS.name(),  EnumEventType::INIT_MODELS.name(),
    EnumEventType::INIT_PROTO.name(),    EnumEventType::INIT_CONTROLLER.name(),
    EnumEventType::INIT_MEDIATOR.name(), EnumEventType::INIT_PLATFORM.name(),
    EnumEventType::SHOW_ZONE.name()};

TEST(GameRootStartUp, RunsFromTheClientsCreationToTheZoneListThenTakesTheLoadingScreenAway) {
    for (const char* platformKey : {"and_eur", "tolque"}) {
        SCOPED_TRACE(platformKey);
        ClientHarness harness;
        harness.platformKey = platformKey;
        harness.hear(kChain);
        ASSERT_TRUE(harness.startUp());

        // The journal holds the launcher's notes and the heard events in one sequence, so this
        // also fixes that the loading screen goes only after SHOW_ZONE.
        std::vector<std::string> expected = {"state 3"};
        expected.insert(expected.end(), kChain.begin(), kChain.end());
        expected.push_back("removeLoading");
        EXPECT_EQ(harness.journal(), expected);
        EXPECT_TRUE(harness.logged(LogLevel::Info, "initplatformcmd"));
    }
}

TEST(GameRootStartUp, TheGroupsProgressFeedsTheLoadingScreenUpToFull) {
    ClientHarness harness;
    ASSERT_TRUE(harness.startUp());
    const auto& progress = harness.launcher.progress;
    ASSERT_FALSE(progress.empty());
    // Equal neighbours pass, so progress may stand still but not fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
}

TEST(GameRootStartUp, EveryFileOfTheAppendedGroupsIsLoadedAndTheAtlasesAreRegistered) {
    ClientHarness harness;
    ASSERT_TRUE(harness.startUp());
    for (const char* loader : {"commonlayout", "commonui", "guidelayout", "guideui", "wait"}) {
        EXPECT_TRUE(harness.logged(LogLevel::Info, std::string(loader) + " load complete")) << loader;
    }
    EXPECT_TRUE(harness.logged(LogLevel::Info, "all load complete"));
    EXPECT_TRUE(harness.engine().assets()->hasTextureAtlas("commonui"));
    EXPECT_TRUE(harness.engine().assets()->hasTextureAtlas("guideui"));
    // The guide's library runs at 30 frames a second; its arrow is the bean "mc_arrow".
    ASSERT_NE(harness.root().guideSwf(), nullptr);
    EXPECT_EQ(harness.root().guideSwf()->framesPerSecond(), 30);
    EXPECT_GT(harness.container()->find<platform::MovieClip>("mc_arrow")->totalFrames(), 1);
}

TEST(GameRootStartUp, AFileThatFailsIsLoggedAndSkipped) {
    ClientHarness harness;
    // The missing file stands before a good one, in a group with skipFailed off, and start-up must
    // get past it all the same. Most other groups are present but empty; citygroup is left out to
    // draw the warning.
    harness.loaderConfig = R"(<loaders>
        <group name="commongroup" skipFailed="false">
          <binary name="lostfile" url="layouts/no_such_layout.json"/>
          <binary name="commonlayout" url="layouts/commonlayout.json"/>
        </group>
        <group name="particlegroup"/><group name="guidegroup"/><group name="gnakugroup"/>
        <group name="transcriptgroup"/>
      </loaders>)";
    harness.hear({EnumEventType::SHOW_ZONE.name()});
    ASSERT_TRUE(harness.startUp());

    EXPECT_TRUE(harness.logged(LogLevel::Error, "[onChildFail]lostfile load failed."));
    EXPECT_TRUE(harness.logged(LogLevel::Warning, "no group citygroup"));
    EXPECT_EQ(harness.journal(), (std::vector<std::string>{"state 3", "SHOW_ZONE", "removeLoading"}));
}

TEST(GameRootStartUp, AConfigurationWithoutTheCommonGroupStillStarts) {
    ClientHarness harness;
    // A missing common group is logged as an error, where a missing citygroup is only a warning,
    // yet neither stops the start.
    harness.loaderConfig = "<loaders/>";
    ASSERT_TRUE(harness.startUp());
    EXPECT_TRUE(harness.logged(LogLevel::Error, "no group commongroup"));
    EXPECT_EQ(harness.launcher.notes.back(), "removeLoading");
}

TEST(GameRootStartUp, FontsFoundInTheFontLibrariesAreRegisteredAndMissingOnesSkipped) {
    const struct {
        const char* language;
        std::vector<std::string> registered;
    } cases[] = {
        {"en", {"font_mnjlx"}},
        {"cn_t", {"font_mnjlx", "font_hkyt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ClientHarness harness;
        harness.language = c.language;
        // Both fonts are defined for both languages, so the language alone decides about
        // font_hkyt. font_wryh is defined nowhere and has to be skipped without harm.
        harness.defineClass("font", "font_mnjlx");
        harness.defineClass("font2", "font_hkyt");
        ASSERT_TRUE(harness.startUp());
        for (const char* font : {"font_mnjlx", "font_wryh", "font_hkyt"}) {
            const bool expected =
                std::find(c.registered.begin(), c.registered.end(), font) != c.registered.end();
            EXPECT_EQ(harness.engine().hasFont(font), expected) << font;
        }
    }
}

TEST(GameRootStartUp, TheFrameSignalIsRaisedOncePerFrame) {
    ClientHarness harness;
    ASSERT_TRUE(harness.startUp());
    int frames = 0;
    // The signal is global and the listener refers to a local counter, so the connection must end
    // with the test. It is added after start-up, whose frames would otherwise be counted.
    const platform::ScopedConnection counting = vexar::GlobalVar::g_sigLoop.add([&frames] { ++frames; });
    for (int i = 0; i < 3; ++i) {
        harness.runFrame();
    }
    EXPECT_EQ(frames, 3);
}

TEST(GameRootStartUp, TheFourSoundsAreRegisteredByName) {
    ClientHarness harness;
    ASSERT_TRUE(harness.startUp());
    for (const char* sound : {"button", "select", "fail", "win"}) {
        EXPECT_EQ(harness.sounds.url(sound), std::string("res/sound/") + sound + ".mp3");
    }
}

TEST(GameRootStartUp, TheStoredSoundSwitchDecidesTheVolumeOutsideStoreReview) {
    // Text counts as on only when it is "1", while the number 1 and a missing entry also leave the
    // sound on. In the audit case a stored "0" has no effect.
    const struct {
        const char* name;
        std::optional<nlohmann::json> stored;
        bool audit;
        bool soundOn;
    } cases[] = {
        {"stored on", nlohmann::json("1"), false, true},
        {"stored off", nlohmann::json("0"), false, false},
        {"any other text", nlohmann::json("on"), false, false},
        {"stored as a number", nlohmann::json(1), false, true},
        {"nothing stored", std::nullopt, false, true},
        {"store review ignores it", nlohmann::json("0"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientHarness harness;
        harness.audit = c.audit;
        // Written before start-up, which reads it, and wrapped in an object under "data". With
        // nothing stored the cookie is not touched, which is a different case from a stored "0".
        if (c.stored) {
            vexar::Cookie(std::string(vexar::Cookie::DEFAULT_NAME), 0)
                .put("sound", nlohmann::json{{"data", *c.stored}});
        }
        ASSERT_TRUE(harness.startUp());
        EXPECT_EQ(GlobalConfig::g_bSound, c.soundOn);
        EXPECT_EQ(harness.sounds.volume(), c.soundOn ? 1.0 : 0.0);
    }
}

TEST(GameRootStartUp, TheWaitPictureComesFromTheLanguagesFolder) {
    const struct {
        const char* language;
        const char* path;
    } cases[] = {
        {"cn_s", "res/ui/common/wait.swf"},  {"cn_t", "res/ui_t/common/wait.swf"},
        {"en", "res/ui_en/common/wait.swf"}, {"de", "res/ui_en/common/wait.swf"},
        {"es", "res/ui_en/common/wait.swf"},
    };
    // The two Chinese variants have folders of their own; the other languages listed here share
    // the English one.
    for (const auto& c : cases) {
        EXPECT_EQ(GameRoot::waitPicturePath(c.language), c.path) << c.language;
    }
}

TEST(GameRootStartUp, TheWaitPictureIsCentredOnTheScreenOrOnTheWindowOfADevelopmentPlayer) {
    // The expected places fit a picture of 410 by 44. A screen of 1136 gives (1136 - 410) / 2 =
    // 363, and 961 gives 275.5, cut to 275. In the StandAlone player the window counts instead of
    // the screen: (800 - 410) / 2 = 195.
    const struct {
        const char* name;
        const char* playerType;
        platform::ScreenSize screen;
        platform::ScreenSize window;
        double x, y;
    } cases[] = {
        {"long screen", "Desktop", {1136, 640}, {960, 640}, 363, 298},
        {"odd width, whole pixels", "Desktop", {961, 641}, {960, 640}, 275, 298},
        {"development player", "StandAlone", {2048, 1536}, {800, 600}, 195, 278},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientHarness harness;
        harness.runtime.setPlayerType(c.playerType);
        harness.runtime.setScreenSize(c.screen);
        harness.windowSize = c.window;
        ASSERT_TRUE(harness.startUp());
        const auto& wait = harness.root().waitPicture();
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->x(), c.x);
        EXPECT_EQ(wait->y(), c.y);
    }
}

class LostContextTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.startUp()); }

    // Counts occurrences instead of asking whether the picture is there, so that one added twice
    // would show up as 2.
    std::size_t waitPicturesShown() {
        const auto& children = harness.engine().nativeLayer().children();
        return static_cast<std::size_t>(
            std::count(children.begin(), children.end(), harness.root().waitPicture()));
    }

    ClientHarness harness;
};

TEST_F(LostContextTest, ALostContextShowsOneWaitPictureInsteadOfTheStage) {
    auto& engine = harness.engine();
    engine.loseContext();
    // The second loss comes before any restore and must not add another picture.
    engine.loseContext();

    EXPECT_EQ(waitPicturesShown(), 1u);
    // The last child is drawn on top, so nothing in the native layer covers the picture.
    EXPECT_EQ(engine.nativeLayer().children().back(), harness.root().waitPicture());
    EXPECT_FALSE(engine.gpuLayerVisible());
    EXPECT_FALSE(engine.stage().visible());

    engine.restoreContext();
    EXPECT_EQ(waitPicturesShown(), 0u);
    EXPECT_TRUE(engine.gpuLayerVisible());
    EXPECT_TRUE(engine.stage().visible());
}

TEST_F(LostContextTest, ARestoreWithoutALossOnlyShowsTheGpuLayer) {
    auto& engine = harness.engine();
    // Hidden by hand, because the layer is visible after start-up and the restore would otherwise
    // show no effect.
    engine.setGpuLayerVisible(false);
    engine.restoreContext();

    EXPECT_TRUE(engine.gpuLayerVisible());
    EXPECT_TRUE(engine.stage().visible());
    EXPECT_EQ(waitPicturesShown(), 0u);
}

TEST(GameRootOnIos, ALostContextIsNotHandled) {
    // This setting outlives the harness. It is made before the client starts, and the inner block
    // destroys the client before the empty value is put back for the tests that follow.
    vexar::GlobalFunction::setRuntimeVersion("IOS 9,3,0,0");
    {
        ClientHarness harness;
        ASSERT_TRUE(harness.startUp());
        EXPECT_FALSE(harness.engine().settings().handleLostContext);
        harness.engine().loseContext();
        EXPECT_TRUE(harness.engine().gpuLayerVisible());
        EXPECT_TRUE(harness.engine().nativeLayer().children().empty());
    }
    vexar::GlobalFunction::setRuntimeVersion("");
}

TEST(GameRootOnBaidu, WithoutAVersionCodeTheUpdateNoticeShowsAndNothingLoads) {
    ClientHarness harness;
    harness.platformKey = "baidu";
    harness.versionCode = "";
    harness.settings.baiduShortUrl = "http://bd.example.com/v";
    harness.settings.baiduDownloadUrl = "http://bd.example.com/v/vexar.apk";
    harness.runtime.setScreenSize({1280, 720});
    // Uses start because startUp would wait for an end that does not come here: the container is
    // never created while the notice stands.
    harness.start();
    EXPECT_FALSE(harness.runUntil([&] { return harness.container() != nullptr; }, 100, 9));
    // The browser is still closed after these frames and open after the next one, so the page
    // comes with a delay.
    EXPECT_TRUE(harness.runtime.openedUrls().empty());
    harness.runFrame(200);

    const auto& notice = harness.root().updateNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parent(), &harness.engine().nativeLayer());
    EXPECT_EQ(notice->x(), 390);
    EXPECT_EQ(notice->y(), 260);
    const auto text = std::dynamic_pointer_cast<platform::TextField>(notice->getChildAt(1));
    ASSERT_NE(text, nullptr);
    // The text names the short address for typing by hand, while the browser is sent to the
    // download address; the two come from separate settings.
    EXPECT_EQ(text->text(), "游戏需要更新，如果没有自动打开浏览器下载更新，请手动打开浏览器输入 "
                            "http://bd.example.com/v 下载更新。");
    EXPECT_EQ(text->colour(), 0xFF0000u);
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(harness.runtime.openedUrls(), std::vector<std::string>{"http://bd.example.com/v/vexar.apk"});
    // Only the first note is there: no start-up event follows, and the loading screen is not taken
    // away.
    EXPECT_EQ(harness.journal(), std::vector<std::string>{"state 3"});
    EXPECT_TRUE(harness.launcher.progress.empty());
}

TEST(GameRootOnBaidu, WithAVersionCodeStartUpRunsAsEverywhere) {
    ClientHarness harness;
    harness.platformKey = "baidu";
    // Any difference from the notice test comes from this code alone, as the platform is the same.
    harness.versionCode = "12";
    ASSERT_TRUE(harness.startUp());
    EXPECT_EQ(harness.root().updateNotice(), nullptr);
    EXPECT_EQ(harness.launcher.notes.back(), "removeLoading");
}

TEST(GameRootViewGroups, AreTheEighteenPackagesWithoutTheCommonAndMarketWindows) {
    const auto& names = GameRoot::viewGroupNames();
    EXPECT_EQ(names.front(), std::string("views"));
    EXPECT_EQ(names.back(), std::string("uis.exchange"));
    // These two must stay out of the list. The checks on both ends also catch a package put before
    // the first or after the last.
    for (const char* outside : {"uis.common", "uis.market"}) {
        EXPECT_EQ(std::find(names.begin(), names.end(), std::string_view(outside)), names.end()) << outside;
    }
}

TEST(GameRootViewManager, LaysItsLayersOnTheRootAtTheStagesWidth) {
    ClientHarness harness;
    harness.runtime.setScreenSize({1920, 1080});
    ASSERT_TRUE(harness.startUp());
    const auto manager = harness.viewManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->layer(vexar::TQViewManager::UI_LAYER)->parent(), &harness.root());
    // The layer hangs directly on the root and is moved sideways by the shift, so its x is not 0
    // on this screen.
    EXPECT_EQ(manager->layer(vexar::TQViewManager::UI_LAYER)->x(), vexar::DesignSize::kWideShift);
    EXPECT_EQ(manager->dimPicture()->name(), "s9_wait_bg");
    EXPECT_EQ(harness.root().alpha(), 0.99999);
}

} // namespace
