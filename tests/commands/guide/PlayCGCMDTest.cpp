// The intro clip in the whole client: the clip of the language loads and plays on the native layer
// with the GPU display hidden, its end (or its skip button) enters the city with step 1, a Chinese
// clip plays its story without a skip button, and quitting meanwhile enters nothing.
#include "commands/guide/PlayCGCMD.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "mediators/guide/GuideClient.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/video/ClipPlayer.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

class PlayCGCMDTest : public testing::Test {
protected:
    // The views are held in a global list, so they are cleared before the client member goes and
    // the next test starts without them.
    ~PlayCGCMDTest() override { GlobalVar::g_Views.clear(); }

    // Starts the clip and returns once it is on the native layer. The picture location, the
    // language and the city listener must be in place before PLAY_CG is raised, since the command
    // acts on them from then on.
    void play(const std::string& language) {
        // As the resource list places the pictures the build packs.
        client.harness.launcher.locations["res/cg/cgui.xatf"] = "generated:/res/cg/cgui.xatf";
        GlobalConfig::g_language = language;
        client.harness.container()->dispatcher().addEventListener(EnumEventType::SHOW_CITY.name(),
                                                                  [this](const platform::Event&) { ++cityEntries; });
        // Starting from 0 makes a later 1 proof that the end of the clip set the step.
        client.player().freshtask = 0;
        client.harness.container()->dispatcher().dispatch(EnumEventType::PLAY_CG);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(client.harness.runUntil([this] { return clip() != nullptr; })) << "the clip loads";
    }
    platform::Stage& nativeLayer() { return client.harness.engine().nativeLayer(); }
    // The clip on the native layer, or null.
    std::shared_ptr<platform::MovieClip> clip() {
        // The first movie clip among the direct children is taken. After the clip has ended there
        // is none, and the null result is what the tests check for.
        for (const auto& child : nativeLayer().children()) {
            if (auto found = std::dynamic_pointer_cast<platform::MovieClip>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    std::shared_ptr<platform::DisplayObject> skipButton() {
        return nativeLayer().getChildByName(platform::ClipPlayer::SKIP_BUTTON);
    }

    guidetest::GuideClient client;
    int cityEntries = 0;
};

TEST_F(PlayCGCMDTest, AWesternLanguagePlaysItsOwnSectionThenEntersTheCityWithStepOne) {
    ASSERT_TRUE(client.self);
    play("de");
    EXPECT_FALSE(client.harness.engine().gpuLayerVisible());
    EXPECT_EQ(clip()->currentLabel(), "de");
    ASSERT_TRUE(skipButton());
    // The button is placed from the right edge: its x is the stage width less SKIP_RIGHT, so it
    // follows the width of the stage.
    EXPECT_DOUBLE_EQ(skipButton()->x(), nativeLayer().stageWidth() - PlayCGCMD::SKIP_RIGHT);
    EXPECT_EQ(cityEntries, 0);
    ASSERT_TRUE(client.harness.runUntil([this] { return cityEntries > 0; }, 50)) << "the section runs out";
    // The wait ends at the first entry, so this also rules out two entries within the same frame.
    EXPECT_EQ(cityEntries, 1);
    EXPECT_EQ(client.player().freshtask, 1);
    EXPECT_TRUE(client.harness.engine().gpuLayerVisible());
    EXPECT_EQ(clip(), nullptr);
    EXPECT_EQ(skipButton(), nullptr);
}

TEST_F(PlayCGCMDTest, TheSkipButtonEndsTheClipAtOnce) {
    ASSERT_TRUE(client.self);
    play("en");
    const auto button = skipButton();
    ASSERT_TRUE(button);
    const auto bounds = button->getBounds(nullptr);
    // The middle of the bounds, so the touch surely lands on the button: x 100 with width 40 gives
    // 120.
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    nativeLayer().handleTouch(0, platform::TouchPhase::Began, centre);
    // Began and Ended at the same point make up one tap.
    nativeLayer().handleTouch(0, platform::TouchPhase::Ended, centre);
    // No frame has run since the tap, so the end must happen inside the touch handling itself.
    EXPECT_EQ(cityEntries, 1);
    EXPECT_EQ(clip(), nullptr);
    // One more frame gives a second end the chance to show itself.
    client.harness.runFrame();
    EXPECT_EQ(cityEntries, 1) << "the end runs once";
}

TEST_F(PlayCGCMDTest, AChineseClipPlaysItsStoryToTheLastFrameWithoutASkipButton) {
    ASSERT_TRUE(client.self);
    // This language has no button to shorten the clip, so the city can only be reached by letting
    // the story run out.
    play("cn_t");
    EXPECT_EQ(skipButton(), nullptr);
    EXPECT_EQ(cityEntries, 0) << "the story plays first";
    ASSERT_TRUE(client.harness.runUntil([this] { return cityEntries > 0; }, 50));
    EXPECT_EQ(client.player().freshtask, 1);
}

TEST_F(PlayCGCMDTest, QuittingWhileTheClipPlaysEntersNothing) {
    ASSERT_TRUE(client.self);
    play("en");
    client.harness.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    // The clip is gone as soon as the dispatch returns, before another frame runs.
    EXPECT_EQ(clip(), nullptr);
    EXPECT_TRUE(client.harness.engine().gpuLayerVisible());
    // Nothing happening can only be shown over time, so many frames run to let a late city entry
    // come up before the count is read.
    for (int frame = 0; frame < 200; ++frame) {
        client.harness.runFrame(50);
    }
    EXPECT_EQ(cityEntries, 0);
}

} // namespace
} // namespace vexar
