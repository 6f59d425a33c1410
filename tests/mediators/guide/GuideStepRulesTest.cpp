// The tutorial's step rules: what one NEXT_GUIDE (or a tap on the overlay) does at each step that
// has a rule, in the whole client with its step reports going out to a fake game server.
#include "enums/EnumEquip.h"
#include "enums/EnumGuideStep.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "mediators/guide/GuideClient.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "services/ids/GuideIds.h"
#include "uis/guide/GuideWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <cctype>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace vexar {
namespace {

using guidetest::GuideClient;

// Replaces the whole slot list with one record, so "first mech" means index 0 here. The weapon
// place holds a default EquipVO: in the table the rule at step 38 turns on the entry being there,
// since none of its values are set.
void weaponOnFirstMech(PlayerVO& player) {
    auto slot = std::make_shared<VexarWithPilotVO>();
    slot->vexar = std::make_shared<VexarVO>();
    slot->vexar->vecEquip[EnumEquip::WEAPON] = std::make_shared<EquipVO>();
    player.vexarWithPilotVec = {slot};
}

// Sets just the id; the wash values keep their defaults, which is why the table can use such a
// record as an unwashed pilot.
std::shared_ptr<PilotVO> pilot(std::int32_t dbid) {
    auto record = std::make_shared<PilotVO>();
    record->dbid = dbid;
    return record;
}

// Two pilots; the second flies the slot record at index, in training when asked.
void secondPilotIn(PlayerVO& player, std::size_t index, bool training) {
    // Ids 7 and 8 in list order make 8 the second pilot. The slot list is then rebuilt up to and
    // including index: index 1 gives records 0 and 1, and record 0 stays at its defaults, so pilot
    // 8 flies in no other slot.
    player.pilotVec = {pilot(7), pilot(8)};
    player.vexarWithPilotVec.clear();
    for (std::size_t at = 0; at <= index; ++at) {
        player.vexarWithPilotVec.push_back(std::make_shared<VexarWithPilotVO>());
    }
    // Must match the dbid of the second entry in pilotVec, because this id is what ties the slot
    // record to the pilot.
    player.vexarWithPilotVec[index]->pilotDBID = 8;
    // A non-zero end time puts the pilot in training and 0 leaves it idle. The table needs both
    // for index 1, where training skips to step 68 and idling goes to 66.
    player.vexarWithPilotVec[index]->endTime = training ? 1.5e9 : 0;
}

// One row of the rule table: the state before the event, the kind of event and everything expected
// after it. The rows use designated initializers, which C++ accepts only in declaration order, so
// a new field has to be placed where the rows can name it in turn. A field left out of a row takes
// the default given here.
struct RuleCase {
    const char* name;
    std::int32_t step;
    std::int32_t level = 1;
    bool visible = true;
    bool reshow = false;
    // Runs after the row's level and step are written and before the overlay's visibility is set,
    // so it can add to the player or the model. Empty when the level and step are enough.
    std::function<void(SelfModel&)> setUp = {};
    std::int32_t stepAfter = 0;
    bool visibleAfter = true;
    // The step the overlay shows afterwards; 0: none shown by this event.
    std::int32_t shown = 0;
    // Step reports expected at the server, compared as a whole list: left empty, the row demands
    // that none was sent. The numbers are not the step numbers; the row at step 3 expects a report
    // of 6.
    std::vector<std::int32_t> reports = {};
    // Names of the buttons expected to be enabled by the event, "all" standing for the release of
    // every button. Empty means the event changed nothing here.
    std::vector<std::string> enabled = {};
    // Whether the guide arrow shows afterwards.
    bool arrow = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure.
// Without it the struct would be printed as raw bytes, so it has to stay in the same namespace as
// RuleCase.
void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

// Rows are best read in groups that differ in one input. At step 16, level 2 keeps the step, hides
// the overlay and shows the arrow, while level 3 moves on to 17. At step 38, an advance gives 39
// without a weapon and 41 with one, and a re-show with a weapon gives 40. At step 3 a visible
// overlay hides and reports 6, and a hidden one comes back with step 4. When a rule changes, its
// whole group needs checking.
const std::vector<RuleCase> RULES = {
    {.name = "a plain step moves on", .step = 2, .stepAfter = 3, .shown = 3},
    {.name = "the start button at 3 reports 6 and hides", .step = 3, .stepAfter = 3, .visibleAfter = false,
     .reports = {6}, .enabled = {"all"}},
    {.name = "the victory window after 3 shows 4", .step = 3, .visible = false, .stepAfter = 4, .shown = 4},
    {.name = "a re-show at 3 hides as an advance does", .step = 3, .reshow = true, .stepAfter = 3,
     .visibleAfter = false, .reports = {6}, .enabled = {"all"}},
    {.name = "step 6 enables only the egg button", .step = 5, .stepAfter = 6, .shown = 6, .enabled = {"btnegg"}},
    {.name = "step 11 enables only the formation button", .step = 10, .stepAfter = 11, .shown = 11,
     .enabled = {"btnformation"}},
    {.name = "opening an egg at 8 hides", .step = 8, .stepAfter = 8, .visibleAfter = false, .enabled = {"all"}},
    {.name = "the egg's result after 8 reports 11 and shows 9", .step = 8, .visible = false, .stepAfter = 9,
     .shown = 9, .reports = {11}},
    {.name = "the troop at 14 reports 16", .step = 14, .stepAfter = 15, .shown = 15, .reports = {16}},
    {.name = "level 3 gate below level 3", .step = 16, .level = 2, .stepAfter = 16, .visibleAfter = false,
     .enabled = {"all"}, .arrow = true},
    {.name = "level 3 gate passed", .step = 16, .level = 3, .visible = false, .stepAfter = 17, .shown = 17},
    {.name = "level 5 gate below level 5", .step = 29, .level = 4, .stepAfter = 29, .visibleAfter = false,
     .enabled = {"all"}, .arrow = true},
    {.name = "level 7 gate passed", .step = 49, .level = 7, .visible = false, .stepAfter = 50, .shown = 50},
    {.name = "level 9 gate below level 9", .step = 54, .level = 8, .stepAfter = 54, .visibleAfter = false,
     .enabled = {"all"}, .arrow = true},
    {.name = "level 10 gate passed", .step = 56, .level = 10, .visible = false, .stepAfter = 57, .shown = 57},
    {.name = "the level-3 gift reports 22", .step = 19, .level = 3, .stepAfter = 20, .shown = 20, .reports = {22}},
    {.name = "advancing reports 28", .step = 26, .level = 3, .stepAfter = 27, .shown = 27, .reports = {28}},
    {.name = "the level-5 gift reports 34", .step = 31, .level = 5, .stepAfter = 32, .shown = 32, .reports = {34}},
    {.name = "a weapon on the first mech skips to 41", .step = 38, .level = 5,
     .setUp = [](SelfModel& self) { weaponOnFirstMech(*self.playerVO); }, .stepAfter = 41, .shown = 41},
    {.name = "without a weapon 38 goes to 39", .step = 38, .level = 5, .stepAfter = 39, .shown = 39},
    {.name = "a re-show at 38 with a weapon shows 40", .step = 38, .level = 5, .reshow = true,
     .setUp = [](SelfModel& self) { weaponOnFirstMech(*self.playerVO); }, .stepAfter = 40, .shown = 40},
    {.name = "equipping reports 37", .step = 40, .level = 5, .stepAfter = 41, .shown = 41, .reports = {37}},
    {.name = "strengthening reports 49", .step = 44, .level = 5, .stepAfter = 45, .shown = 45, .reports = {49}},
    {.name = "the task button at 47 skips 48", .step = 47, .level = 5, .stepAfter = 49, .shown = 49},
    {.name = "training reports 53", .step = 52, .level = 7, .stepAfter = 53, .shown = 53, .reports = {53}},
    {.name = "the technology tab reports 56", .step = 55, .level = 9, .stepAfter = 56, .shown = 56, .reports = {56}},
    {.name = "the level-10 gift reports 62", .step = 59, .level = 10, .stepAfter = 60, .shown = 60, .reports = {62}},
    {.name = "recruiting reports 65", .step = 63, .level = 10, .stepAfter = 64, .shown = 64, .reports = {65}},
    {.name = "the second pilot in the first slot skips to 68", .step = 65, .level = 10,
     .setUp = [](SelfModel& self) { secondPilotIn(*self.playerVO, 0, false); }, .stepAfter = 68, .shown = 68},
    {.name = "the second pilot training elsewhere skips to 68", .step = 65, .level = 10,
     .setUp = [](SelfModel& self) { secondPilotIn(*self.playerVO, 1, true); }, .stepAfter = 68, .shown = 68},
    {.name = "the second pilot idle elsewhere goes to 66", .step = 65, .level = 10,
     .setUp = [](SelfModel& self) { secondPilotIn(*self.playerVO, 1, false); }, .stepAfter = 66, .shown = 66},
    {.name = "a re-show at 65 shows 65", .step = 65, .level = 10, .reshow = true,
     .setUp = [](SelfModel& self) { secondPilotIn(*self.playerVO, 0, false); }, .stepAfter = 65, .shown = 65},
    {.name = "changing the pilot reports 65", .step = 67, .level = 10, .stepAfter = 68, .shown = 68, .reports = {65}},
    {.name = "a pending wash goes to accepting it", .step = 68, .level = 10,
     .setUp = [](SelfModel& self) {
         self.playerVO->pilotVec = {pilot(7)};
         // Marks a wash that waits to be accepted, so step 68 goes to 70. The next two rows leave
         // this at its default to reach 71 and 69.
         self.playerVO->pilotVec[0]->nprewashshot = 3;
     },
     .stepAfter = 70, .shown = 70},
    {.name = "washed values skip accepting", .step = 68, .level = 10,
     .setUp = [](SelfModel& self) {
         self.playerVO->pilotVec = {pilot(7)};
         // One wash value is enough to count as washed. With no wash pending there is nothing to
         // accept, so step 68 jumps over 69 and 70 to 71.
         self.playerVO->pilotVec[0]->washAgile = 2;
     },
     .stepAfter = 71, .shown = 71},
    {.name = "an unwashed pilot goes to washing", .step = 68, .level = 10,
     .setUp = [](SelfModel& self) { self.playerVO->pilotVec = {pilot(7)}; }, .stepAfter = 69, .shown = 69},
    {.name = "washing reports 65", .step = 69, .level = 10, .stepAfter = 70, .shown = 70, .reports = {65}},
    {.name = "a talent learned reports 76", .step = 73, .level = 10, .stepAfter = 74, .shown = 74, .reports = {76}},
    {.name = "a re-show shows the same step", .step = 20, .level = 3, .reshow = true, .stepAfter = 20, .shown = 20},
    {.name = "a hidden overlay at a plain step shows nothing", .step = 20, .level = 3, .visible = false,
     .stepAfter = 20, .visibleAfter = false, .arrow = true},
    {.name = "the boss guide starts", .step = 77, .level = 15, .visible = false, .reshow = true, .stepAfter = 77,
     .shown = 77},
    {.name = "the boss guide's second step", .step = 77, .level = 15, .stepAfter = 78, .shown = 78},
    {.name = "the boss guide ends where the tutorial was", .step = 78, .level = 15,
     .setUp = [](SelfModel& self) { self.oldStep = 76; }, .stepAfter = 76, .visibleAfter = false,
     .enabled = {"all"}, .arrow = true},
};

class GuideStepRulesTest : public testing::TestWithParam<RuleCase> {
protected:
    // The view registry is process-wide and would carry this case's windows into the next one. A
    // destructor body runs before the members are destroyed, so the registry is emptied while the
    // client still exists.
    ~GuideStepRulesTest() override { GlobalVar::g_Views.clear(); }

    GuideClient client;
};

// Puts the client in the row's state, sends a single event and compares step, overlay, reports,
// buttons and arrow. GoogleTest builds a new fixture for each row, so the rows do not depend on
// their order.
TEST_P(GuideStepRulesTest, OneNextGuideAppliesTheRuleOfTheStep) {
    const RuleCase& c = GetParam();
    ASSERT_TRUE(client.self);
    // The overlay is added before the level and step are written, so what it does on arrival is
    // not mixed up with the row's own step.
    const auto guide = client.addOverlay();
    ASSERT_FALSE(client.arrow()->visible()) << "the overlay hides the arrow when it comes";
    client.player().level = c.level;
    client.player().freshtask = c.step;
    // Most rows have no set-up, and calling an empty std::function would throw
    // std::bad_function_call.
    if (c.setUp) {
        c.setUp(*client.self);
    }
    guide->setVisible(c.visible);
    // The answer is dropped on purpose: it takes away what was noted during the set-up, so that
    // the comparison at the end concerns the event alone.
    client.enabled();
    // The arrow shows while a hidden overlay waits, as a level gate leaves it.
    client.arrow()->setVisible(!c.visible);

    // False asks for an advance and true for the current step to be shown again; at step 20 the
    // first kind would move on and the second stays.
    client.next(c.reshow);

    // Expectations, not assertions, so one run reports every outcome in which a row differs.
    EXPECT_EQ(client.player().freshtask, c.stepAfter);
    EXPECT_EQ(guide->visible(), c.visibleAfter);
    EXPECT_EQ(GuideClient::shownStep(*guide), c.shown);
    EXPECT_EQ(client.reports(), c.reports);
    EXPECT_EQ(client.enabled(), c.enabled);
    EXPECT_EQ(client.arrow()->visible(), c.arrow);
}

INSTANTIATE_TEST_SUITE_P(Steps, GuideStepRulesTest, testing::ValuesIn(RULES),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name and needs the names to be unique. "level 3 gate
                             // passed" becomes "level3gatepassed"; two rows whose names differ
                             // just in spaces or punctuation would collide.
                             std::string name;
                             for (const char* at = info.param.name; *at; ++at) {
                                 // std::isalnum is undefined for negative values other than EOF,
                                 // which a plain char may hold for text beyond ASCII; hence the
                                 // cast.
                                 if (std::isalnum(static_cast<unsigned char>(*at))) {
                                     name += *at;
                                 }
                             }
                             return name;
                         });

class GuideOverlayTest : public testing::Test {
protected:
    ~GuideOverlayTest() override { GlobalVar::g_Views.clear(); }

    GuideClient client;
};

// Step 3 is a telling choice: with a visible overlay the same event sends a report of 6, so an
// empty list shows that the rule was not run at all.
TEST_F(GuideOverlayTest, WithoutAnOverlayNextGuideChangesNothing) {
    ASSERT_TRUE(client.self);
    client.player().freshtask = 3;
    client.next();
    EXPECT_EQ(client.player().freshtask, 3);
    EXPECT_TRUE(client.reports().empty());
}

// Follows the tap button through both kinds of step. It is a child of the overlay while a tap
// anywhere counts and has no parent while touches must reach the button under the hole.
TEST_F(GuideOverlayTest, TheTapOnAWholeScreenStepMovesOnAndTheLastTapEndsTheTutorial) {
    ASSERT_TRUE(client.self);
    client.self->bFirst = true;
    const auto guide = client.addOverlay();
    client.player().freshtask = 1;
    // A re-show draws step 1 without leaving it, which brings the tap button into place before the
    // tap.
    client.next(true);
    ASSERT_EQ(GuideClient::shownStep(*guide), 1);
    ASSERT_EQ(guide->tapButton()->parent(), guide.get()) << "step 1 takes a tap anywhere";
    guide->onClick(*guide->tapButton());
    EXPECT_EQ(client.player().freshtask, 2);
    EXPECT_EQ(GuideClient::shownStep(*guide), 2);
    EXPECT_EQ(guide->tapButton()->parent(), nullptr) << "step 2 lets touches through its hole";

    // Jumps to the last step by writing the number, then shows it again so that the overlay
    // matches. The tap sends 76 and not 75, and the report list holds that one entry because
    // moving from 1 to 2 reported nothing.
    client.player().freshtask = 75;
    client.next(true);
    guide->onClick(*guide->tapButton());
    EXPECT_EQ(client.reports(), std::vector<std::int32_t>{76});
    EXPECT_EQ(client.player().freshtask, 76);
    EXPECT_FALSE(guide->visible());
    EXPECT_TRUE(client.arrow()->visible());
    EXPECT_TRUE(client.self->bFirst) << "the board waits for the next city entry";
}

TEST_F(GuideOverlayTest, TheTapOverTheNewMechsDetailGoesBackToTheCityOnTheFormationStep) {
    ASSERT_TRUE(client.self);
    // The loader's command hands the pooled request back at once: the city's entry that follows it
    // is what the test sees.
    int loads = 0;
    int cities = 0;
    auto& events = client.harness.container()->dispatcher();
    // Counts requests as they are dispatched, before any loading is done, so the count can be
    // checked right after the tap.
    events.addEventListener(EnumEventType::LOADGROUP.name(), [&](const platform::Event&) { ++loads; });
    events.addEventListener(EnumEventType::SHOW_CITY.name(), [&](const platform::Event&) { ++cities; });
    const auto guide = client.addOverlay();
    client.player().freshtask = EnumGuideStep::VIEW_NEWMS;
    // Brings up the step without a tap, to tell apart what showing it does from what tapping it
    // does.
    client.next(true);
    EXPECT_EQ(loads, 0) << "showing the step again loads nothing";
    guide->onClick(*guide->tapButton());
    EXPECT_EQ(client.player().freshtask, EnumGuideStep::CLICK_FORMATION);
    EXPECT_EQ(GuideClient::shownStep(*guide), EnumGuideStep::CLICK_FORMATION);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(client.enabled(), std::vector<std::string>{"btnformation"});
    // Loading takes several turns of the client's loop, so the city's entry is awaited here,
    // unlike the load request, which is already counted when the tap returns.
    EXPECT_TRUE(client.harness.runUntil([&] { return cities == 1; })) << "the city's group loads and the city opens";

    // Step 1 also takes a tap anywhere, so it shows that the way back to the city belongs to the
    // one step and not to the tap button.
    loads = 0;
    client.player().freshtask = 1;
    client.next(true);
    guide->onClick(*guide->tapButton());
    EXPECT_EQ(loads, 0) << "other whole-screen taps stay where they are";
}

TEST_F(GuideOverlayTest, RemoveGuideDisposesTheOverlayAndEmptiesItsCacheEntry) {
    ASSERT_TRUE(client.self);
    const auto guide = client.addOverlay();
    // The cache entry must hold this very overlay first, or finding it empty afterwards would
    // prove nothing. The local pointer keeps the object alive, so its parent can still be read
    // after the removal.
    ASSERT_EQ(cachedWindow<GuideWnd>(), guide);
    client.harness.container()->dispatcher().dispatch(EnumEventType::REMOVE_GUIDE);
    EXPECT_EQ(guide->parent(), nullptr);
    EXPECT_FALSE(cachedWindow<GuideWnd>());
    // A second removal finds neither overlay nor cache entry and has to pass without effect.
    client.harness.container()->dispatcher().dispatch(EnumEventType::REMOVE_GUIDE);
    // With a visible overlay step 2 would become 3, so an unchanged step shows that the removed
    // overlay is no longer consulted.
    client.player().freshtask = 2;
    client.next();
    EXPECT_EQ(client.player().freshtask, 2) << "no overlay, no rule";
}

TEST_F(GuideOverlayTest, TheReportAtTheEndOpensTheAnnouncementBoardOnceOutsideStoreReview) {
    ASSERT_TRUE(client.self);
    int boards = 0;
    // Every group request counts as a board, which works because this test adds no overlay and
    // asks for no other group.
    client.harness.container()->dispatcher().addEventListener(EnumEventType::LOADGROUP.name(),
                                                              [&](const platform::Event&) { ++boards; });
    client.self->bFirst = true;
    client.player().freshtask = 76;
    // Sent twice on purpose. The first report finds bFirst set, clears it and opens the board; the
    // second finds it cleared, so the server gets 76 twice while the count stays at 1.
    client.harness.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_FreshTask, 76);
    client.harness.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_FreshTask, 76);
    EXPECT_EQ(client.reports(), (std::vector<std::int32_t>{76, 76}));
    EXPECT_FALSE(client.self->bFirst);
    EXPECT_EQ(boards, 1);

    // bFirst is set again so that the review setting alone can hold the board back. The flag is
    // still used up, which means the board is not merely postponed.
    GlobalConfig::g_bForAudit = true;
    client.self->bFirst = true;
    client.harness.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_FreshTask, 76);
    EXPECT_FALSE(client.self->bFirst);
    EXPECT_EQ(boards, 1) << "store review offers no board";
}

} // namespace
} // namespace vexar
