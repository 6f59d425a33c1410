// The launcher's loading screen drawn from its model and the sample asset.
#include "app/LoadingScreenView.h"

#include "launcher/LoadingScreen.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vexar::LoadingScreen;
using vexar::LoadingScreenView;

// The tests change the model and read the clips below the view's root, with no call to the view in
// between, so they pass only if the view follows the model by itself.
class LoadingScreenViewTest : public testing::Test {
protected:
    // The asset defaults to the sample layout; a test may hand in other bytes to see how the view
    // copes with them.
    std::shared_ptr<LoadingScreen> model(const std::string& language,
                                         std::vector<std::uint8_t> asset = testsupport::readBytes(
                                             testsupport::contentPath("layouts/loading.json"))) {
        return std::make_shared<LoadingScreen>(std::move(asset), language, "Vexar");
    }

    // The view and the test share one model, which is how a later change made by the test reaches
    // the view.
    std::unique_ptr<LoadingScreenView> view(std::shared_ptr<LoadingScreen> shown) {
        return std::make_unique<LoadingScreenView>(
            std::move(shown),
            testsupport::readBytes(testsupport::generatedContentPath("layouts/loadingui.xatf")),
            std::make_shared<platform::SizeOnlyTextureFactory>());
    }

    static std::shared_ptr<platform::DisplayObject> child(const LoadingScreenView& drawn,
                                                          const std::string& name) {
        // The cast is by reference, so a root that is no container throws instead of passing for a
        // missing child.
        return dynamic_cast<const platform::DisplayObjectContainer&>(drawn.root()).getChildByName(name);
    }

    static std::shared_ptr<platform::MovieClip> clip(const LoadingScreenView& drawn,
                                                     const std::string& name) {
        // Null both for a missing child and for one that is not a clip.
        return std::dynamic_pointer_cast<platform::MovieClip>(child(drawn, name));
    }
};

TEST_F(LoadingScreenViewTest, ShowsTheModelsFramesOnTheClipsOfTheAsset) {
    // Must stand before the view is built, or warnings given while it looks for its clips would be
    // missed.
    testsupport::LogCapture log;
    const auto shown = model("de");
    const auto drawn = view(shown);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().message;

    const auto background = clip(*drawn, "bg");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->currentFrame(), 0);
    const auto title = std::dynamic_pointer_cast<platform::TextField>(background->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Vexar");

    // The model counts frames from 1 and the clips from 0: background 3 becomes 2, state 2 becomes
    // 1. Progress has a hundred steps, so 0.5 is step 50 at index 49 and 1 is step 100 at index
    // 99.
    shown->setBgFrame(3);
    shown->setStateFrame(2);
    shown->setProgress(0.5);
    EXPECT_EQ(background->currentFrame(), 2);
    EXPECT_EQ(clip(*drawn, "info_de")->currentFrame(), 1);
    // Only the clip of the model's language may be visible; the other two stay hidden.
    EXPECT_TRUE(clip(*drawn, "info_de")->visible());
    EXPECT_FALSE(clip(*drawn, "info")->visible());
    EXPECT_FALSE(clip(*drawn, "info_es")->visible());
    EXPECT_EQ(clip(*drawn, "prog")->currentFrame(), 49);
    shown->setProgress(1);
    EXPECT_EQ(clip(*drawn, "prog")->currentFrame(), 99);
}

// Progress comes many times a frame while files arrive, and the model reports each; only a new
// frame of a clip, a new placement or a change of visibility is a change worth a picture.
TEST_F(LoadingScreenViewTest, OnlyWhatShowsDifferentlyCountsAsAChangeOfTheTree) {
    const auto shown = model("en");
    const auto drawn = view(shown);
    // Placement, visibility and progress are set before the revision is noted, so that repeating
    // them below is truly no change.
    shown->place(960, 640, false);
    shown->setShown(true);
    shown->setProgress(0.50);
    const std::uint64_t before = drawn->root().treeRevision();

    // Progress is rounded down to whole steps: 50.5 and 50.9 both stay at step 50, the frame
    // already shown.
    shown->setProgress(0.505);
    shown->setProgress(0.509);
    shown->place(960, 640, false);
    shown->setShown(true);
    shown->setStateFrame(1);
    EXPECT_EQ(drawn->root().treeRevision(), before);

    // Reaches step 51, index 50, the first value here that moves the clip.
    shown->setProgress(0.51);
    EXPECT_EQ(clip(*drawn, "prog")->currentFrame(), 50);
    const std::uint64_t afterProgress = drawn->root().treeRevision();
    EXPECT_NE(afterProgress, before);
    // Measured against a revision taken after the progress change, so the state's own change has
    // to show.
    shown->setStateFrame(3);
    EXPECT_NE(drawn->root().treeRevision(), afterProgress);
}

TEST_F(LoadingScreenViewTest, EachStateOfEachLanguageHasAFrameOfItsOwn) {
    for (const std::string language : {"en", "de", "es"}) {
        const auto shown = model(language);
        const auto drawn = view(shown);
        const auto state = clip(*drawn, shown->stateClip());
        ASSERT_NE(state, nullptr) << language;
        // The model counts from 1, so equal totals mean that its highest frame exists in the clip
        // too.
        EXPECT_EQ(state->totalFrames(), LoadingScreen::STATE_FRAMES) << language;
        EXPECT_EQ(clip(*drawn, "bg")->totalFrames(), LoadingScreen::BG_FRAMES);
        EXPECT_EQ(clip(*drawn, "prog")->totalFrames(), LoadingScreen::PROGRESS_FRAMES);
    }
}

TEST_F(LoadingScreenViewTest, FollowsThePlacementAndWhetherTheScreenIsShown) {
    const auto shown = model("en");
    const auto drawn = view(shown);
    EXPECT_FALSE(drawn->root().visible()) << "the launcher shows the screen once it has placed it";

    shown->place(1920, 1080, false);
    shown->setShown(true);
    EXPECT_TRUE(drawn->root().visible());
    // The smaller ratio wins: 1080 / 640 = 1.6875 against 1920 / 960 = 2. The screen is then 960 x
    // 1.6875 = 1620 wide, which leaves (1920 - 1620) / 2 = 150 on each side and nothing above or
    // below.
    EXPECT_DOUBLE_EQ(drawn->root().scaleX(), 1.6875);
    EXPECT_DOUBLE_EQ(drawn->root().scaleY(), 1.6875);
    EXPECT_DOUBLE_EQ(drawn->root().x(), 150);
    EXPECT_DOUBLE_EQ(drawn->root().y(), 0);
    shown->setShown(false);
    EXPECT_FALSE(drawn->root().visible());
}

TEST_F(LoadingScreenViewTest, AnAssetWithoutTheClipsStillDrawsAndSaysWhatIsMissing) {
    testsupport::LogCapture log;
    // With Spanish as the language, the state clip reported missing must be info_es and not info.
    const auto shown = model("es", {'n', 'o', 't', ' ', 'a', ' ', 'l', 'a', 'y', 'o', 'u', 't'});
    const auto drawn = view(shown);
    // Setting frames must be harmless when there are no clips to show them.
    shown->setStateFrame(4);
    shown->setProgress(0.7);

    EXPECT_TRUE(
        log.contains(platform::LogLevel::Warning, "loading screen: not found: bg in spr_loadingscreen"));
    EXPECT_TRUE(
        log.contains(platform::LogLevel::Warning, "loading screen: not found: info_es in spr_loadingscreen"));
    EXPECT_TRUE(
        log.contains(platform::LogLevel::Warning, "loading screen: not found: prog in spr_loadingscreen"));
}

} // namespace
