// The opening of the tutorial end to end: the sandbox's new role "Recruit" logs in by taps and
// typing, the intro clip plays on the native layer and is skipped, the city opens under the guide
// overlay, which moves on only when the control of its step is used, and the step the login
// worked out is reported to the game server. The road then follows the guide alone, tapping where
// its hint frames a control, through the first fight, the free SS egg and its new mech, back to the
// city and the troop, a second fight for level 3 where the guide stands back and its arrow leads
// to the campaign, and on through every step to the end: the level gifts, the mech's advance, the
// task window, the first weapon and its strengthening, a training, the technology tab, the pilot
// school, seating, washing and a talent, with the fights that give the levels the guide waits for,
// to the free city, where the arena task's shortcut refuses level 11 and opens the arena at 12.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/video/ClipPlayer.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/arena/ArenaWnd.h"
#include "uis/city/ZhanliEffect.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/egg/EggResultWnd.h"
#include "uis/guide/GuideWnd.h"
#include "uis/rurud/RurudWnd.h"
#include "uis/task/TabTask.h"
#include "uis/task/TaskListItemRenderer.h"
#include "uis/task/TaskWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

constexpr std::uint32_t HOLE_FRAME = 0xFFD700;
constexpr std::uint32_t CLIP_SKY = 0x1B2A49;
// The daily task type of arena challenges, whose shortcut checks the level.
constexpr std::int32_t ARENA_TASK_TYPE = 7;

class TutorialEndToEndTest : public apptest::SandboxClientTest {
protected:
    // The alerts but the toasts of the money pushes that every gift and price brings.
    // The alerts but the currency toasts ("Diamond+50", "Silber-300"), which any language writes as
    // a name, a sign and a whole number.
    std::vector<std::string> refusals() const {
        const auto isCurrencyToast = [](const std::string& alert) {
            const auto sign = alert.find_last_of("+-");
            return sign != std::string::npos && sign > 0 && sign + 1 < alert.size() &&
                   std::all_of(alert.begin() + static_cast<std::ptrdiff_t>(sign) + 1, alert.end(),
                               [](unsigned char c) { return std::isdigit(c) != 0; });
        };
        std::vector<std::string> left;
        std::copy_if(alerts.begin(), alerts.end(), std::back_inserter(left),
                     [&](const std::string& alert) { return !isCurrencyToast(alert); });
        return left;
    }
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::PLAY_CG.name(),
                                                [this](const platform::Event&) { ++clipsPlayed; });
    }

    std::shared_ptr<platform::DisplayObject> skipButton() const {
        return platform::DisplayEngine::current()->nativeLayer().getChildByName(platform::ClipPlayer::SKIP_BUTTON);
    }
    // The screenshot of a moment of the road, by the client's language.
    std::string shotName(const std::string& what) const { return "tutorial-" + language() + "-" + what + ".png"; }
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
    static platform::Point centreOf(const platform::Rect& area) {
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    static bool inside(platform::Point point, const platform::Rect& area) {
        return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.bottom();
    }
    // The hole the guide leaves undimmed, on the stage; empty on a step without one.
    platform::Rect hole() const {
        const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
        return guide && pointer() ? guide->holeOnStage() : platform::Rect{};
    }
    // What a finger at the centre of the hole touches, and every object it lies in.
    std::vector<std::shared_ptr<platform::DisplayObject>> underTheHole() const {
        std::vector<std::shared_ptr<platform::DisplayObject>> chain;
        const auto mark = pointer();
        if (!mark || hole().isEmpty()) {
            return chain;
        }
        for (auto hit = mark->stage()->hitTest(centreOf(hole())); hit;
             hit = hit->parent() ? hit->parent()->shared_from_this() : nullptr) {
            chain.push_back(hit);
        }
        return chain;
    }
    std::string namesUnderTheHole() const {
        std::string names;
        for (const auto& object : underTheHole()) {
            names += (names.empty() ? "" : " < ") + object->name();
        }
        return names.empty() ? "nothing" : names;
    }
    // Whether the hole covers the named control: a finger at its centre touches the control, and
    // the control's own centre lies within it.
    bool pointsAt(std::string_view name) const {
        for (const auto& object : underTheHole()) {
            if (object->name() == name) {
                return inside(centreOf(*object), hole());
            }
        }
        return false;
    }
    // The index of the tab a finger at the centre of the hole touches, when the tab's own centre
    // lies within the hole; -1 otherwise.
    int tabUnderTheHole() const {
        const auto chain = underTheHole();
        for (const auto& object : chain) {
            if (const auto bar = std::dynamic_pointer_cast<platform::TabBar>(object)) {
                for (int index = 0; index < bar->numTabs(); ++index) {
                    const auto tab = bar->tabAt(index);
                    if (std::find(chain.begin(), chain.end(), tab) != chain.end() && inside(centreOf(*tab), hole())) {
                        return index;
                    }
                }
            }
        }
        return -1;
    }

    // A finger down and up at the centre of the hole, as a player follows the hint; on a step
    // that takes a tap anywhere, where its ripple shows.
    void tapWhereTheGuidePoints() {
        const auto mark = pointer();
        ASSERT_TRUE(mark) << "the guide points at nothing at step " << step();
        const platform::Point centre = hole().isEmpty() ? centreOf(*mark) : centreOf(hole());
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
        ASSERT_TRUE(screenshot(shotName("arrow" + std::to_string(++arrowTaps))));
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


    std::int32_t level() const { return client->find<vexar::SelfModel>()->playerVO->level; }
    // Where the guide waits for a level: it stands back, and its arrow leads to the campaign, where
    // the second stage's fights give a level each, until the level is reached. The victory's way
    // back leads on to the next fight.
    void fightUpTo(std::int32_t wanted) {
        ASSERT_EQ(pointer(), nullptr) << "the guide hides until level " << wanted;
        // A feature window the guide stood back over is closed first, back to the city and its arrow.
        runFor(300);
        if (!arrowShown() && shown("btnclose")) {
            tap(shown("btnclose"));
        }
        ASSERT_NO_FATAL_FAILURE(tapWhereTheArrowPoints());
        while (level() < wanted) {
            // From level 5 the campaign opens on its families: the first family, its first chapter,
            // and that chapter's map.
            for (const char* way : {"btnselect1", "btnchapter1"}) {
                ASSERT_TRUE(runUntil([&] { return shown("btnbattle2") || shown(way); })) << "the campaign";
                if (!shown("btnbattle2")) {
                    runFor(300);
                    tap(shown(way));
                }
            }
            ASSERT_TRUE(runUntil([this] { return shown("btnbattle2") != nullptr; })) << "the first chapter's map";
            runFor(300);
            tap(shown("btnbattle2"));
            ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "the stage window opens";
            const std::int32_t before = level();
            tap(shown("btnstart"));
            ASSERT_NO_FATAL_FAILURE(confirmLevelUp());
            ASSERT_EQ(level(), before + 1) << "the sandbox's fight gives a level";
            if (level() < wanted) {
                ASSERT_TRUE(runUntil([this] { return shown("btnright") != nullptr; })) << "the victory window";
                tap(shown("btnright"));
            }
        }
    }


    // One step of the road: the control its hole covers, whose use moves the step on ("" for a
    // step that takes a tap anywhere; nullptr for a tab of a tab bar, whose buttons carry no name,
    // with the tab's index), checked before the tap at the hole's centre.
    struct Guided {
        std::int32_t step;
        const char* control;
        int tab = -1;
    };
    void follow(std::initializer_list<Guided> road) {
        for (const Guided& at : road) {
            ASSERT_NO_FATAL_FAILURE(waitForStep(at.step));
            // A window the step points into may still be moving in.
            ASSERT_TRUE(runUntil([] { return rewardsAtRest(); })) << "the rewards pop in";
            if (!at.control || *at.control) {
                runUntil([&] { return at.control ? pointsAt(at.control) : tabUnderTheHole() == at.tab; });
            }
            if (!at.control) {
                EXPECT_EQ(tabUnderTheHole(), at.tab)
                    << "step " << at.step << " covers tab " << at.tab << "; under the hole: " << namesUnderTheHole();
            } else if (*at.control) {
                EXPECT_TRUE(pointsAt(at.control))
                    << "step " << at.step << " covers " << at.control << "; under the hole: " << namesUnderTheHole();
            } else {
                EXPECT_TRUE(shown("btn")) << "step " << at.step << " takes a tap anywhere";
            }
            ASSERT_TRUE(screenshot(shotName("step" + std::to_string(at.step))));
            tapWhereTheGuidePoints();
        }
    }

    static std::shared_ptr<platform::TabBar> tabBarBelow(const std::shared_ptr<platform::DisplayObject>& object) {
        return testsupport::firstOfType<platform::TabBar>(object);
    }
    static bool centreInside(const platform::DisplayObject& object, const platform::DisplayObject& area) {
        const platform::Point centre = centreOf(object);
        const platform::Rect bounds = area.getBounds(nullptr);
        return centre.x > bounds.x && centre.x < bounds.right() && centre.y > bounds.y && centre.y < bounds.bottom();
    }
    static bool visible(const std::shared_ptr<platform::DisplayObject>& window) {
        return window && window->stage() && window->visible();
    }
    // The rewards window pops in for a second; its buttons stand still only then.
    static bool rewardsAtRest() {
        const auto rewards = vexar::cachedWindow<vexar::ViewGiftWnd>();
        return !visible(rewards) || rewards->scaleX() == 1;
    }
    // From the victory window of the last fight back to the city: its way back, then the close of
    // each window on the way.
    void backToTheCity() {
        ASSERT_TRUE(runUntil([this] { return shown("btnright") != nullptr; })) << "the victory window";
        tap(shown("btnright"));
        for (int window = 0; window < 4 && !shown("btntask"); ++window) {
            ASSERT_TRUE(runUntil([this] { return shown("btntask") || shown("btnclose"); }));
            runFor(300);
            if (!shown("btntask")) {
                tap(shown("btnclose"));
            }
        }
        ASSERT_TRUE(runUntil([this] { return inCity && shown("btntask"); })) << "the city";
        runFor(300);
    }
    // The city's task button, the daily tab and the "Go to" of the arena task.
    void followTheArenaTask() {
        tap(shown("btntask"));
        ASSERT_TRUE(runUntil([] { return visible(vexar::cachedWindow<vexar::TaskWnd>()); })) << "the task window";
        const auto window = vexar::cachedWindow<vexar::TaskWnd>();
        const auto bar = tabBarBelow(window);
        ASSERT_TRUE(bar);
        tap(bar->tabAt(1));
        // The list shows three rows at a time: a finger up the list brings the later ones in.
        std::shared_ptr<vexar::TaskListItemRenderer> arenaRow;
        const auto list = window->tab(1)->list();
        for (int swipe = 0; swipe < 4 && !arenaRow; ++swipe) {
            runFor(300);
            for (int row = 0; row < 8 && !arenaRow; ++row) {
                const auto item = std::dynamic_pointer_cast<vexar::TaskListItemRenderer>(list->rendererAt(row));
                if (item && item->task() && item->task()->type == ARENA_TASK_TYPE && item->button() &&
                    item->button()->stage() && centreInside(*item->button(), *list)) {
                    arenaRow = item;
                }
            }
            if (!arenaRow) {
                const platform::Rect bounds = list->getBounds(nullptr);
                const double x = bounds.x + bounds.width / 2;
                auto* stage = list->stage();
                double y = bounds.bottom() - 20;
                stage->handleTouch(3, platform::TouchPhase::Began, {x, y});
                for (; y > bounds.y + 200; y -= 40) {
                    edition->application().runFrame();
                    stage->handleTouch(3, platform::TouchPhase::Moved, {x, y});
                }
                stage->handleTouch(3, platform::TouchPhase::Ended, {x, y});
            }
        }
        ASSERT_TRUE(arenaRow) << "the daily arena task";
        runFor(300);
        tap(arenaRow->button());
        runFor(300);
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
    const auto clipShot = screenshot(shotName("intro"));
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
    const auto guideShot = screenshot(shotName("guide"));
    ASSERT_TRUE(guideShot);
    EXPECT_TRUE(testsupport::colourNear(guideShot->pixel(373, 240), HOLE_FRAME, 16)) << "the hint frames the hole";

    tap(shown("btnbattle"));
    EXPECT_EQ(step(), 3) << "the campaign building moves the guide on";
    EXPECT_TRUE(refusals().empty()) << testing::PrintToString(refusals());
    EXPECT_EQ(clipsPlayed, 1) << "the clip plays once";
}

// The road in each language of the edition, with the two alerts it meets in that language.
struct Road {
    std::string language;
    std::string arenaRefused;
    std::string pilotRecruited;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.language; }

class TutorialRoadEndToEndTest : public TutorialEndToEndTest, public testing::WithParamInterface<Road> {
protected:
    std::string language() const override { return GetParam().language; }
};

TEST_P(TutorialRoadEndToEndTest, ARecruitFollowsOnlyTheGuideFromTheFirstLoginThroughEveryStepToTheFreeCity) {
    const std::string victory = "mc_win_" + GetParam().language;
    ASSERT_NO_FATAL_FAILURE(logInAs("recruit"));
    ASSERT_TRUE(runUntil([this] { return skipButton() != nullptr; }));
    tap(skipButton());
    ASSERT_TRUE(runUntil([this] { return inCity && pointer() != nullptr; }));
    ASSERT_EQ(step(), 1);
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step1")));

    tapWhereTheGuidePoints();
    ASSERT_EQ(step(), 2);
    EXPECT_TRUE(pointsAt("btnbattle")) << "step 2 frames the campaign building; under the hole: " << namesUnderTheHole();

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return shown("btnbattle1") && pointer(); }));
    ASSERT_EQ(step(), 3);
    EXPECT_TRUE(pointsAt("btnbattle1")) << "step 3 frames the first stage on the map; under the hole: " << namesUnderTheHole();
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step3")));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return shown("btnstart") != nullptr; })) << "the stage window opens";
    EXPECT_EQ(pointer(), nullptr) << "the guide stands back while the stage window shows";
    EXPECT_EQ(step(), 3);

    tap(shown("btnstart"));
    EXPECT_EQ(step(), 4) << "starting the fight brings the guide back";
    EXPECT_EQ(pointer(), nullptr) << "the fight plays under the dimming, with nothing to tap";
    ASSERT_TRUE(runUntil([&] { return shown(victory) && step() == 5; })) << "the first fight is won";
    EXPECT_TRUE(pointsAt("btnright")) << "step 5 frames the victory window's way back; under the hole: " << namesUnderTheHole();
    tap(shown("btnleft"));
    EXPECT_EQ(step(), 5) << "the retry outside the hole takes no touch";
    EXPECT_TRUE(shown(victory));
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step5")));

    // The way back leads to the city, whose egg button the egg step frames.
    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 6 && pointer() && pointsAt("btnegg"); }))
        << "step 6 frames the city's egg button";
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step6")));
    EXPECT_EQ(reports(), (std::vector<std::string>{"{ ntask: 0 }", "{ ntask: 6 }"}))
        << "the resume point of the first fight";

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 7 && shown("btnegg3") && pointsAt("btnegg3"); }))
        << "step 7 frames the free SS egg in the egg window";
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step7")));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 8 && shown("btnone") && pointsAt("btnone"); }))
        << "step 8 frames the choice of one SS egg";
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step8")));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] {
        const auto result = vexar::cachedWindow<vexar::EggResultWnd>();
        return step() == 9 && result && result->touchable() && pointsAt("btnleft");
    })) << "the egg hatched; step 9 frames the result's Check Vexar";
    EXPECT_EQ(reports().back(), "{ ntask: 11 }") << "the resume point past the egg";
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step9")));

    tapWhereTheGuidePoints();
    ASSERT_TRUE(runUntil([this] { return step() == 10 && pointer(); })) << "the new mech's detail";
    EXPECT_TRUE(shown("btn")) << "step 10 takes a tap anywhere";
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step10")));
    tapWhereTheGuidePoints();
    EXPECT_EQ(step(), 11) << "on to the formation step";
    EXPECT_TRUE(refusals().empty()) << testing::PrintToString(refusals());

    // The tap leaves the detail for the city, where step 11 frames the formation button. The
    // formation: an empty slot of the troop, the mech to put in, putting it in, and the close.
    ASSERT_NO_FATAL_FAILURE(waitForStep(11));
    ASSERT_TRUE(runUntil([this] { return inCity && pointsAt("btnformation"); }))
        << "step 11 frames the city's formation button";
    ASSERT_TRUE(screenshot(shotName("step11")));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(follow({{12, "ms5"}, {13, "btnchange2"}, {14, "btnclose"}, {15, ""}}));
    ASSERT_NO_FATAL_FAILURE(waitForStep(16));
    ASSERT_TRUE(screenshot(shotName("step16")));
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
    ASSERT_TRUE(screenshot(shotName("step17")));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(18));
    EXPECT_TRUE(refusals().empty()) << testing::PrintToString(refusals());

    // Step 18 frames the level-gift tab of the activity window; showing that panel moves on to the
    // level-3 gift, whose claim shows its rewards, whose OK leads to the window's close.
    runFor(300);
    ASSERT_TRUE(screenshot(shotName("step18")));
    ASSERT_TRUE(activityOn(0)) << "the activity window opens on its first slot";
    EXPECT_TRUE(pointsAt("2")) << "step 18 frames the level-gift tab; under the hole: " << namesUnderTheHole();
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(19));
    EXPECT_TRUE(activityOn(2)) << "the level gifts show";
    EXPECT_TRUE(pointsAt("btn1")) << "step 19 frames the level-3 gift's claim; under the hole: " << namesUnderTheHole();
    ASSERT_TRUE(screenshot(shotName("step19")));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(20));
    ASSERT_TRUE(runUntil([] { return rewardsAtRest(); })) << "the rewards pop in";
    EXPECT_TRUE(pointsAt("btnok")) << "step 20 frames the rewards' OK; under the hole: " << namesUnderTheHole();
    const auto rewards = vexar::cachedWindow<vexar::ViewGiftWnd>();
    EXPECT_TRUE(rewards && rewards->stage() && rewards->visible()) << "the level-3 gift's rewards show";
    EXPECT_EQ(reports().back(), "{ ntask: 22 }") << "the resume point past the level-3 gift";
    ASSERT_TRUE(screenshot(shotName("step20")));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(21));
    EXPECT_TRUE(pointsAt("btnclose")) << "step 21 frames the activity window's close; under the hole: " << namesUnderTheHole();
    ASSERT_TRUE(screenshot(shotName("step21")));

    // Back in the city: the mech button, the first mech's strengthen in the hangar.
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(22));
    ASSERT_TRUE(runUntil([this] { return inCity && pointsAt("btnms"); })) << "step 22 frames the city's mech button";
    ASSERT_TRUE(screenshot(shotName("step22")));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(23));
    EXPECT_TRUE(pointsAt("btnchange1")) << "step 23 frames the first mech's strengthen; under the hole: " << namesUnderTheHole();
    ASSERT_TRUE(screenshot(shotName("step23")));
    tapWhereTheGuidePoints();
    ASSERT_NO_FATAL_FAILURE(waitForStep(24));
    ASSERT_TRUE(screenshot(shotName("step24")));
    EXPECT_TRUE(refusals().empty()) << testing::PrintToString(refusals());
    const auto mechWindow = vexar::cachedWindow<vexar::RurudWnd>();
    ASSERT_TRUE(mechWindow && mechWindow->stage() && mechWindow->visible()) << "the strengthen opens the mech window";

    // The mech window: its advance tab, what advancing gives, the advance, the close; then the
    // guide waits for level 5.
    ASSERT_NO_FATAL_FAILURE(follow({{24, nullptr, 1}, {25, ""}, {26, "btnadvanced"}, {27, "btnclose"}, {28, ""}}));
    ASSERT_NO_FATAL_FAILURE(fightUpTo(5));

    // Level 5: the level-5 gift, the task window's daily tab and close, then the first mech's
    // weapon: the empty slot, the Rail Cannon, the equipped weapon, its card, its preview's
    // Reinforce, the firm's auto-strengthen and its result, the firm's close and the task button.
    ASSERT_NO_FATAL_FAILURE(follow({{29, "btnactivity"}, {30, "2"}, {31, "btn2"}, {32, "btnok"}, {33, "btnclose"},
                                    {34, "btntask"}, {35, nullptr, 1}, {36, "btnclose"}, {37, "btnms"}, {38, "btnchange1"},
                                    {39, "btnequip1"}, {40, "btnchange1"}, {41, "btnequip1"}, {42, "btnview1"},
                                    {43, "btnright"}, {44, "auto_strengthen"}, {45, "btnsimbut"}, {46, "btnclose"},
                                    {47, "btntask"}}));
    // The task button skips the task window's close (48) for the wait for level 7, over the task
    // window it opened; the player closes it on the way to the campaign.
    ASSERT_NO_FATAL_FAILURE(follow({{49, ""}}));
    ASSERT_NO_FATAL_FAILURE(fightUpTo(7));

    // Level 7: the evolution building, the idle training slot, the mech to train; level 9: the
    // formation's technology tab; level 10.
    ASSERT_NO_FATAL_FAILURE(follow({{50, "btnevolution"}, {51, "btnms"}, {52, "btnchange1"}, {53, ""}}));
    ASSERT_NO_FATAL_FAILURE(fightUpTo(9));
    ASSERT_NO_FATAL_FAILURE(follow({{54, "btnformation"}, {55, nullptr, 1}, {56, ""}}));
    ASSERT_NO_FATAL_FAILURE(fightUpTo(10));

    // Level 10: the level-10 gift, the pilot school's recruit and close, the pilots: the second
    // pilot seated in the first mech, the first pilot's wash, washing and taking the new values,
    // the talent tab, a talent slot and the gift's talent book learnt; two taps to the end.
    ASSERT_NO_FATAL_FAILURE(follow({{57, "btnactivity"}, {58, "2"}, {59, "btn3"}, {60, "btnok"}, {61, "btnclose"},
                                    {62, "btnschool"}, {63, "btnrecruit"}, {64, "btnclose"}, {65, "btnpilot"},
                                    {66, "btnms2"}, {67, "btnchange1"}, {68, "btnwash1"}, {69, "wash1"}, {70, "replace"},
                                    {71, nullptr, 1}}));
    // The washed values raised the troop's power: its effect stands over the pilot window and the
    // guide's line while it plays, and leaves within its three seconds.
    ASSERT_NO_FATAL_FAILURE(waitForStep(72));
    const auto power = vexar::cachedWindow<vexar::ZhanliEffect>();
    EXPECT_TRUE(visible(power)) << "the power effect of the wash";
    runFor(3200);
    EXPECT_FALSE(visible(power)) << "the power effect ends within three seconds";
    ASSERT_NO_FATAL_FAILURE(follow({{72, "slot1"}, {73, "btnchange1"}, {74, ""}, {75, ""}}));
    EXPECT_EQ(step(), 76) << "the last tap ends the tutorial";
    EXPECT_EQ(pointer(), nullptr);
    runUntil([this] { return reports().size() >= 18; });
    EXPECT_EQ(reports(), (std::vector<std::string>{"{ ntask: 0 }", "{ ntask: 6 }", "{ ntask: 11 }", "{ ntask: 16 }",
                                                   "{ ntask: 22 }", "{ ntask: 28 }", "{ ntask: 34 }", "{ ntask: 37 }",
                                                   "{ ntask: 49 }", "{ ntask: 53 }", "{ ntask: 56 }", "{ ntask: 62 }",
                                                   "{ ntask: 65 }", "{ ntask: 65 }", "{ ntask: 65 }", "{ ntask: 65 }",
                                                   "{ ntask: 76 }", "{ ntask: 76 }"}))
        << "every resume point, and the end told twice";

    // The free city: the window of the last steps closes to it, its menu takes every touch,
    // and the announcement board greets the player who has finished the tutorial.
    tap(shown("btnclose"));
    ASSERT_NO_FATAL_FAILURE(closeBoard());
    ASSERT_TRUE(runUntil([this] { return inCity && shown("btnegg"); }));
    runFor(500);
    ASSERT_TRUE(screenshot(shotName("free-city")));
    EXPECT_TRUE(arrowShown()) << "the last tap gave the guide's arrow back to the city";

    // The free city's task window: the arena task's shortcut refuses a player below level 12 and
    // opens the arena from level 12; the campaign gives the levels.
    ASSERT_NO_FATAL_FAILURE(fightUpTo(11));
    ASSERT_NO_FATAL_FAILURE(backToTheCity());
    ASSERT_NO_FATAL_FAILURE(followTheArenaTask());
    EXPECT_EQ(refusals().back(), GetParam().arenaRefused) << "level 11";
    EXPECT_FALSE(visible(vexar::cachedWindow<vexar::ArenaWnd>()));
    tap(shown("btnclose"));
    ASSERT_NO_FATAL_FAILURE(fightUpTo(12));
    ASSERT_NO_FATAL_FAILURE(backToTheCity());
    alerts.pop_back();
    ASSERT_NO_FATAL_FAILURE(followTheArenaTask());
    EXPECT_TRUE(runUntil([] { return visible(vexar::cachedWindow<vexar::ArenaWnd>()); })) << "level 12 opens the arena";
    EXPECT_EQ(refusals(), std::vector<std::string>{GetParam().pilotRecruited}) << "no refusal on the road";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TutorialRoadEndToEndTest,
    testing::Values(Road{"en", "Arena is only available for Lv12 players or above", "Successfully recruited Pilot"},
                    Road{"de", "Die Arena ist erst ab Lv.12 verfügbar", "Pilot erfolgreich rekrutiert"},
                    Road{"es", "La Arena solo está disponible a partir de Nvl.12", "Piloto reclutado con éxito"}),
    [](const testing::TestParamInfo<Road>& info) { return info.param.language; });

} // namespace
