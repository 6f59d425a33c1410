// The intro clip's player: the clip fitted into its box, the frame reports of the watched clip,
// the skip button's press, release and click, and the clip document's header.
#include "platform/video/ClipPlayer.h"

#include "platform/anim/Juggler.h"
#include "platform/display/ClipClock.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/video/ClipDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ClipPlayer;
using platform::Point;
using platform::Rect;
using platform::TouchPhase;

TEST(ClipFitTest, TheClipKeepsItsProportionsAndIsCentredInTheBox) {
    struct Case {
        double width;
        double height;
        Rect box;
        Rect fitted;
    };
    // The scale is the smaller of the two ratios, and the space left over is halved. For 1280 x
    // 720 the ratios are 1.333 and 1.125, so the clip becomes 1080 x 720 with (1280 - 1080) / 2 =
    // 100 on the left. A clip without width gives an empty rectangle at the box's corner, since no
    // ratio can be formed from 0.
    for (const Case& c : std::vector<Case>{
             {960, 640, {0, 0, 960, 640}, {0, 0, 960, 640}},
             {960, 640, {0, 0, 1136, 640}, {88, 0, 960, 640}},
             {960, 640, {0, 0, 1280, 720}, {100, 0, 1080, 720}},
             {960, 640, {0, 0, 480, 480}, {0, 80, 480, 320}},
             {0, 640, {10, 20, 480, 480}, {10, 20, 0, 0}},
         }) {
        EXPECT_EQ(ClipPlayer::fitInside(c.width, c.height, c.box), c.fitted) << c.box.width << "x" << c.box.height;
    }
}

// Plays a clip of three frames through a player and records its frame reports as text and its
// skips as a count. Time comes from two sources that a test moves by hand: the frame signal makes
// the player report, and the juggler moves the clip on through its clock.
class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        // The middle frame has no label of its own, to show what is reported between two labels.
        // This local list hides the signal member of the same name within the constructor.
        std::vector<platform::ClipFrame> frames = {{"en", {{0}}, {}}, {{}, {{0}}, {}}, {"enend", {{0}}, {}}};
        clip = std::make_shared<platform::MovieClip>(clock, std::vector<std::shared_ptr<platform::DisplayObject>>{
                                                                std::make_shared<platform::Quad>(960, 640)},
                                                     std::move(frames));
        player.onFrame().add([this](const ClipPlayer::FrameReport& report) {
            reports.push_back(std::to_string(report.currentFrame) + "/" + std::to_string(report.totalFrames) + " " +
                              report.currentLabel);
        });
        player.onSkip().add([this] { ++skips; });
    }

    void touch(TouchPhase phase, Point at) { stage->handleTouch(0, phase, at); }

    platform::Juggler juggler;
    // Ten frames a second, so advancing the juggler by 0.1 moves the clip by exactly one frame.
    std::shared_ptr<platform::ClipClock> clock = std::make_shared<platform::ClipClock>(juggler, 10.0);
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1280, 720);
    // The stage and this signal stand before the player because its initialiser takes both, and
    // members are built in the order of declaration.
    platform::Signal<double> frames{"enterFrame"};
    ClipPlayer player{*stage, frames};
    std::shared_ptr<platform::MovieClip> clip;
    std::vector<std::string> reports;
    int skips = 0;
};

TEST_F(ClipPlayerTest, TheClipStandsAboveEverythingFittedAndReportsEachFrame) {
    // Something must already be on the stage, or being the last child would not prove that the
    // clip goes on top.
    stage->addChild(std::make_shared<platform::Sprite>());
    player.show(clip, 960, 640, {0, 0, 1280, 720});
    EXPECT_EQ(stage->children().back(), clip);
    EXPECT_DOUBLE_EQ(clip->x(), 100);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 1.125);
    clip->gotoAndPlay("en");
    for (int frame = 0; frame < 3; ++frame) {
        // The report comes first and the step after it, so the first report is frame 0. The other
        // way round, the clip would already stand at frame 1 when first reported.
        frames.dispatch(0.1);
        juggler.advanceTime(0.1);
    }
    // Frame numbers start at 0, so the last of three is 2. The frame without a label reports the
    // label before it, "en".
    EXPECT_EQ(reports, (std::vector<std::string>{"0/3 en", "1/3 en", "2/3 enend"}));
    player.close();
    EXPECT_EQ(clip->parent(), nullptr);
    frames.dispatch(0.1);
    EXPECT_EQ(reports.size(), 3u) << "a closed player reports nothing";
}

TEST_F(ClipPlayerTest, TheSkipButtonShrinksWhilePressedAndSkipsWhenReleasedOverIt) {
    player.show(clip, 960, 640, {0, 0, 1280, 720});
    // The point is the button's centre: half of 228 x 104 is 114 x 52, so it reaches from (1052,
    // 616) to (1280, 720), the stage's lower right corner.
    player.showSkipButton(std::make_shared<platform::Quad>(228, 104), {1166, 668});
    const auto button = player.skipButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(stage->getChildByName(ClipPlayer::SKIP_BUTTON), button);

    touch(TouchPhase::Began, {1166, 668});
    EXPECT_DOUBLE_EQ(button->scaleX(), ClipPlayer::PRESSED_SCALE);
    // The press was on the button but the release is not, so the button must return to full size
    // without counting as a skip.
    touch(TouchPhase::Ended, {200, 200});
    EXPECT_DOUBLE_EQ(button->scaleX(), 1) << "a release anywhere lets go";
    EXPECT_EQ(skips, 0);

    touch(TouchPhase::Began, {200, 200});
    EXPECT_DOUBLE_EQ(button->scaleX(), 1) << "a press elsewhere is not the button's";
    touch(TouchPhase::Ended, {200, 200});

    // The press and the release are at different points that both lie on the button. A click needs
    // only that, not a finger that stays still.
    touch(TouchPhase::Began, {1100, 630});
    touch(TouchPhase::Ended, {1200, 700});
    EXPECT_EQ(skips, 1);
    player.close();
    EXPECT_EQ(stage->getChildByName(ClipPlayer::SKIP_BUTTON), nullptr);
}

TEST(ClipDocumentTest, TheHeaderNamesTheRootClipAndItsDesignSize) {
    const auto read = [](std::string text) {
        // The span only views the text, which lives until the lambda returns. The document is read
        // after that, so it must hold its own copy of the clip's name.
        return platform::ClipDocument::read(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    const auto document = read(R"({"clip": "mc_cg", "width": 960, "height": 640, "symbols": {}})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->clip, "mc_cg");
    EXPECT_EQ(document->width, 960);
    EXPECT_EQ(document->height, 640);
    // One fault for each text: no JSON, no clip name, a width of 0, and a name that is a number.
    // Each must give an empty result rather than a document that is partly filled in.
    for (const char* broken : {"not json", R"({"width": 960, "height": 640})", R"({"clip": "mc_cg", "width": 0, "height": 640})",
                               R"({"clip": 3, "width": 960, "height": 640})"}) {
        EXPECT_FALSE(read(broken)) << broken;
    }
}

} // namespace
