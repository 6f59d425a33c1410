// The opening of the tutorial end to end: the sandbox's new role "Recruit" logs in by taps and
// typing, the intro clip plays on the native layer and is skipped, the city opens under the guide
// overlay, which moves on only when the control of its step is used, and the step the login
// worked out is reported to the game server. The road then follows the guide alone, tapping where
// its hint frames a control, through the first fight, the free SS egg and its new mech, back to the
// city and the troop, a second fight for level 3 where the guide stands back and its arrow leads
// to the campaign, and the activity button, the level-3 gift of the activity window, and the mech
// button, the hangar's strengthen and the mech window.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/video/ClipPlayer.h"
#include "support/Colours.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/egg/EggResultWnd.h"
#include "uis/rurud/RurudWnd.h"
#include "uis/guide/GuideWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

constexpr std::uint32_t HOLE_FRAME = 0xFFD700;
constexpr std::uint32_t CLIP_SKY = 0x1B2A49;

class TutorialEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::PLAY_CG.name(),
                                                [this](const platform::Event&) { ++clipsPlayed; });
    }

    std::shared_ptr<platform::DisplayObject> skipButton() const {
        return platform::DisplayEngine::current()->nativeLayer().getChildByName(platform::ClipPlayer::SKIP_BUTTON);
    }
    std::int32_t step() const { return client->find<vexar::SelfModel>()->playerVO->freshtask; }
    std::vector<std::string> reports() const {
        std::vector<std::string> steps;
        for (const auto& line : sandboxLog.lines()) {
            if (line.starts_with("game <- 4257 ")) {
                steps.push_back(line.substr(line.find('{')));
            }
        }
        return steps;
    }

    // What the guide points at: the frame of the hint around its hole, or, on a step that takes a
    // tap anywhere, the ripple of its hint; nullptr while the overlay shows neither.
    std::shared_ptr<platform::DisplayObject> pointer() const {
        const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
        if (!guide || !guide->visible() || !guide->stage()) {
            return nullptr;
        }
        if (auto frame = apptest::visibleBelow(guide->clip(), "frame")) {
            return frame;
        }
        return apptest::visibleBelow(guide->clip(), "ripple");
    }
    static platform::Point centreOf(const platform::DisplayObject& object) {
        const platform::Rect bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // Whether the object under the centre of what the guide points at is the named control or
    // lies inside it.
    bool pointsAt(std::string_view name) const {
        const auto mark = pointer();
        if (!mark) {
            return false;
        }
        auto* stage = mark->stage();
        const platform::Point centre = centreOf(*mark);
        for (auto hit = stage->hitTest(centre); hit; hit = hit->parent() ? hit->parent()->shared_from_this() : nullptr) {
            if (hit->name() == name) {
                return true;
            }
        }
        return false;
    }
    // A finger down and up where the guide points, as a player follows the hint.
    void tapWhereTheGuidePoints() {
        const auto mark = pointer();
        ASSERT_TRUE(mark) << "the guide points at nothing at step " << step();
        const platform::Point centre = centreOf(*mark);
        mark->stage()->handleTouch(0, platform::TouchPhase::Began, centre);
        mark->stage()->handleTouch(0, platform::TouchPhase::Ended, centre);
        edition->application().runFrame();
    }

    // Waits for the step with its pointer shown, and lets the windows it points into settle.
    void waitForStep(std::int32_t wanted) {
        ASSERT_TRUE(runUntil([&] { return step() == wanted && pointer() != nullptr; }))
            << "step " << wanted << " (now " << step() << ")";
        runFor(300);
        ASSERT_EQ(step(), wanted);
    }

    std::shared_ptr<platform::MovieClip> arrow() const { return client->find<platform::MovieClip>("mc_arrow"); }
    bool arrowShown() const {
        const auto mark = arrow();
        if (!mark || !mark->stage()) {
            return false;
        }
        for (const platform::DisplayObject* at = mark.get(); at; at = at->parent()) {
            if (!at->visible()) {
                return false;
            }
        }
        return true;
    }
    // A tap on the button the guide's arrow stands over: the first found just below or above it.
    void tapWhereTheArrowPoints() {
        ASSERT_TRUE(runUntil([this] { return arrowShown(); })) << "the arrow shows at step " << step();
        runFor(300);
        ASSERT_TRUE(screenshot("tutorial-arrow" + std::to_string(++arrowTaps) + ".png"));
        const auto mark = arrow();
        const platform::Rect bounds = mark->getBounds(nullptr);
        auto* stage = mark->stage();
        const double x = bounds.x + bounds.width / 2;
        for (const double y : {bounds.y + bounds.height + 12, bounds.y - 12, bounds.y + bounds.height / 2}) {
            for (auto hit = stage->hitTest({x, y}); hit; hit = hit->parent() ? hit->parent()->shared_from_this() : nullptr) {
                if (std::dynamic_pointer_cast<platform::Button>(hit)) {
                    stage->handleTouch(0, platform::TouchPhase::Began, {x, y});
                    stage->handleTouch(0, platform::TouchPhase::Ended, {x, y});
                    edition->application().runFrame();
                    return;
                }
            }
        }
        FAIL() << "the arrow at " << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height
               << " stands over no button";
    }

    static bool activityOn(std::int32_t slot) {
        const auto window = vexar::cachedWindow<vexar::ActivityWnd>();
        return window && window->stage() && window->visible() && window->currentSlot() == slot;
    }

    int clipsPlayed = 0;
    int arrowTaps = 0;
};

TEST_F(TutorialEndToEndTest, ANewRoleSkipsTheIntroClipAndFollowsTheGuideFromTheCity) {
    ASSERT_NO_FATAL_FAILURE(logInAs("recruit"));
    ASSERT_TRUE(runUntil([this] { return skipButton() != nullptr; })) << "the intro clip plays";
    EXPECT_EQ(clipsPlayed, 1);
    auto* engine = platform::DisplayEngine::current();
    EXPECT_FALSE(engine->gpuLayerVisible()) << "the GPU display hides behind the clip";
    runFor(500);
    const auto clipShot = screenshot("tutorial-intro.png");
    ASSERT_TRUE(clipShot);
    EXPECT_TRUE(testsupport::colourNear(clipShot->pixel(20, 20), CLIP_SKY, 12)) << "the clip's sky";

    tap(skipButton());
    ASSERT_TRUE(runUntil([this] { return inCity && vexar::cachedWindow<vexar::GuideWnd>(); }));
    EXPECT_TRUE(engine->gpuLayerVisible());
    EXPECT_EQ(skipButton(), nullptr);
    EXPECT_EQ(reports(), std::vector<std::string>{"{ ntask: 0 }"}) << "the login's resume point";

    const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
    ASSERT_EQ(step(), 1);
    ASSERT_TRUE(shown("btn")) << "the welcome step takes a tap anywhere";
    tap(shown("btn"));
    ASSERT_EQ(step(), 2);
    EXPECT_FALSE(shown("btn")) << "the campaign step lets touches through its hole only";

    tap(shown("btnstudio"));
    EXPECT_EQ(step(), 2) << "a control outside the hole takes no touch";
    EXPECT_TRUE(guide->visible());

    runFor(300);
    const auto guideShot = screenshot("tutorial-guide.png");
    ASSERT_TRUE(guideShot);
    EXPECT_TRUE(testsupport::colourNear(guideShot->pixel(373, 240), HOLE_FRAME, 16)) << "the hint frames the hole";

    tap(shown("btnbattle"));
    EXPECT_EQ(step(), 3) << "the campaign building moves the guide on";
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_EQ(clipsPlayed, 1) << "the clip plays once";
}

TEST_F(TutorialEndToEndTest, ARecruitFollowsOnlyTheGuideFromTheFirstLoginThroughTheLevelGiftsToTheMechWindow) {
    ASSERT_NO_FATAL_FAILURE(logInAs("recruit"));
    ASSERT_TRUE(runUntil([this] { return skipButton() != nullptr; }));
    tap(skipButton());
    ASSERT_TRUE(runUntil([this] { return inCity && pointer() != nullptr; }));
    ASSERT_EQ(step(), 1);
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step1.png"));

    tapWhereTheGuidePoints();
    ASSERT_EQ(step(), 2);
    EXPECT_TRUE(pointsAt("btnbattle")) << "step 2 frames the campaign building";

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return shown("btnbattle1") && pointer(); }));
    ASSERT_EQ(step(), 3);
    EXPECT_TRUE(pointsAt("btnbattle1")) << "step 3 frames the first stage on the map";
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step3.png"));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "the stage window opens";
    EXPECT_EQ(pointer(), nullptr) << "the guide stands back while the stage window shows";
    EXPECT_EQ(step(), 3);

    tap(shown("btnstart"));
    EXPECT_EQ(step(), 4) << "starting the fight brings the guide back";
    EXPECT_EQ(pointer(), nullptr) << "the fight plays under the dimming, with nothing to tap";
    ASSERT_TRUE(runUntil([this] { return shown("mc_win_en") && step() == 5; })) << "the first fight is won";
    EXPECT_TRUE(pointsAt("btnright")) << "step 5 frames the victory window's way back";
    tap(shown("btnleft"));
    EXPECT_EQ(step(), 5) << "the retry outside the hole takes no touch";
    EXPECT_TRUE(shown("mc_win_en"));
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step5.png"));

    // The way back leads to the city, whose egg button the egg step frames.
    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 6 && pointer() && pointsAt("btnegg"); }))
        << "step 6 frames the city's egg button";
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step6.png"));
    EXPECT_EQ(reports(), (std::vector<std::string>{"{ ntask: 0 }", "{ ntask: 6 }"}))
        << "the resume point of the first fight";

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 7 && shown("btnegg3") && pointsAt("btnegg3"); }))
        << "step 7 frames the free SS egg in the egg window";
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step7.png"));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 8 && shown("btnone") && pointsAt("btnone"); }))
        << "step 8 frames the choice of one SS egg";
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step8.png"));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] {
        const auto result = vexar::cachedWindow<vexar::EggResultWnd>();
        return step() == 9 && result && result->touchable() && pointsAt("btnleft");
    })) << "the egg hatched; step 9 frames the result's Check Vexar";
    EXPECT_EQ(reports().back(), "{ ntask: 11 }") << "the resume point past the egg";
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step9.png"));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 10 && pointer(); })) << "the new mech's detail";
    EXPECT_TRUE(shown("btn")) << "step 10 takes a tap anywhere";
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step10.png"));
    tapWhereTheGuidePoints();
    EXPECT_EQ(step(), 11) << "on to the formation step";
    EXPECT_TRUE(alerts.empty()) << alerts.front();

    // The tap leaves the detail for the city, where step 11 frames the formation button. The
    // formation: an empty slot of the troop, the mech to put in, putting it in, and the close.
    ASSERT_NO_FATAL_FAILURE(waitForStep(11));
    ASSERT_TRUE(runUntil([this] { return inCity && pointsAt("btnformation"); }))
        << "step 11 frames the city's formation button";
    ASSERT_TRUE(screenshot("tutorial-step11.png"));
    for (int next = 12; next <= 16; ++next) {
        tapWhereTheGuidePoints();
        ASSERT_NO_FATAL_FAILURE(waitForStep(next));
        ASSERT_TRUE(screenshot("tutorial-step" + std::to_string(next) + ".png"));
    }
    EXPECT_EQ(reports().back(), "{ ntask: 16 }") << "the resume point past the formation";
    EXPECT_TRUE(shown("btn")) << "step 16 waits for level 3 with a tap anywhere";

    // Below level 3 the guide stands back and its arrow leads to the campaign.
    tapWhereTheGuidePoints();
    EXPECT_EQ(step(), 16);
    EXPECT_EQ(pointer(), nullptr) << "the guide hides until level 3";
    ASSERT_NO_FATAL_FAILURE(tapWhereTheArrowPoints());
    // The stage map shows no arrow: the player takes the stage the first win opened.
    ASSERT_TRUE(runUntil([this] { return shown("btnbattle2") != nullptr; })) << "the second stage is open";
    runFor(300);
    tap(shown("btnbattle2"));
    ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "the stage window opens";
    tap(shown("btnstart"));
    ASSERT_NO_FATAL_FAILURE(confirmLevelUp());
    EXPECT_EQ(client->find<vexar::SelfModel>()->playerVO->level, 3) << "the sandbox's fight gives the level";

    // Level 3: back in the city, the guide frames the activity button.
    ASSERT_NO_FATAL_FAILURE(waitForStep(17));
    ASSERT_TRUE(runUntil([this] { return inCity && pointsAt("btnactivity"); })) << "step 17 frames the activity button";
    ASSERT_TRUE(screenshot("tutorial-step17.png"));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(18));
    EXPECT_TRUE(alerts.empty()) << alerts.front();

    // Step 18 frames the level-gift tab of the activity window; showing that panel moves on to the
    // level-3 gift, whose claim shows its rewards, whose OK leads to the window's close.
    runFor(300);
    ASSERT_TRUE(screenshot("tutorial-step18.png"));
    ASSERT_TRUE(activityOn(0)) << "the activity window opens on its first slot";
    EXPECT_TRUE(pointsAt("2")) << "step 18 frames the level-gift tab";
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(19));
    EXPECT_TRUE(activityOn(2)) << "the level gifts show";
    EXPECT_TRUE(pointsAt("btn1")) << "step 19 frames the level-3 gift's claim";
    ASSERT_TRUE(screenshot("tutorial-step19.png"));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(20));
    EXPECT_TRUE(pointsAt("btnok")) << "step 20 frames the rewards' OK";
    const auto rewards = vexar::cachedWindow<vexar::ViewGiftWnd>();
    EXPECT_TRUE(rewards && rewards->stage() && rewards->visible()) << "the level-3 gift's rewards show";
    EXPECT_EQ(reports().back(), "{ ntask: 22 }") << "the resume point past the level-3 gift";
    ASSERT_TRUE(screenshot("tutorial-step20.png"));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(21));
    EXPECT_TRUE(pointsAt("btnclose")) << "step 21 frames the activity window's close";
    ASSERT_TRUE(screenshot("tutorial-step21.png"));

    // Back in the city: the mech button, the first mech's strengthen in the hangar.
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(22));
    ASSERT_TRUE(runUntil([this] { return inCity && pointsAt("btnms"); })) << "step 22 frames the city's mech button";
    ASSERT_TRUE(screenshot("tutorial-step22.png"));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(23));
    EXPECT_TRUE(pointsAt("btnchange1")) << "step 23 frames the first mech's strengthen";
    ASSERT_TRUE(screenshot("tutorial-step23.png"));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(24));
    ASSERT_TRUE(screenshot("tutorial-step24.png"));
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    const auto mechWindow = vexar::cachedWindow<vexar::RurudWnd>();
    ASSERT_TRUE(mechWindow && mechWindow->stage() && mechWindow->visible()) << "the strengthen opens the mech window";

    // Where the road stops for now: no control of the mech window moves the guide on from step 24
    // (its mech tab raises the guide only for an equipment slot that opens the equipment list, and
    // the advance tab's showing, the advance's answer and the close move 25, 26 and 27 on), so the
    // hole of step 24 lies over the mech tab's shield slot, which moves nothing. This check fails
    // once step 24 frames a control that moves it, as the sign to play the advance, the level-5
    // gift, the task window and the rest of the road here.
    EXPECT_TRUE(pointsAt("btnequip3")) << "step 24 frames its control: play the road on from step 24";
}

} // namespace
