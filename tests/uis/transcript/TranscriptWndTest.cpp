// The stage map in the whole client: a chapter of a kind on its map clip with the player's
// stages named and starred, the energy, the tabs that refuse kinds without stages, the reveal of
// a newly opened stage, the stage window, the energy purchase and the way back.
#include "CampaignRoadClient.h"

#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "views/TQViewManager.h"
#include "uis/guide/GuideWnd.h"
#include "global/GlobalConfig.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/ui/TabBar.h"
#include "protocol/battle.pb.h"
#include "support/LogCapture.h"
#include "uis/common/IconProxy.h"
#include "uis/transcript/TranscriptWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace campaignroad {
namespace {

using vexar::EnumEventType;

constexpr const char* LAYOUT = "spr_transcript_en";

// Opens the stage map and reads the clip of the chapter shown. Kinds are 1 normal, 2 elite and 3
// legend, one more than the index of their tab. Stage numbers k count within the chapter and kind
// on the map and are not stage ids: number 1 on the elite map of chapter 1 is stage 103.
class TranscriptWndTest : public CampaignRoadClient {
protected:
    // Opens the map with a choice, as the chapter window does.
    void openMap(std::int32_t type, std::int32_t chapterID) {
        auto choice = std::make_shared<vexar::GoChapterVO>();
        choice->type = type;
        choice->chapterID = chapterID;
        openMap(choice);
    }
    // Without a choice the map finds its own chapter, that of the newest stage, which is also how
    // a return to the map looks.
    void openMap(std::shared_ptr<vexar::GoChapterVO> choice = nullptr) {
        open(platform::DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT, std::move(choice)), "TranscriptWnd");
        window = vexar::cachedWindow<vexar::TranscriptWnd>();
        ASSERT_TRUE(window);
    }
    std::shared_ptr<platform::MovieClip> clip() const { return window->chapterClip(); }
    std::shared_ptr<platform::MovieClip> marker(int k) {
        return std::dynamic_pointer_cast<platform::MovieClip>(part(clip(), "battle" + std::to_string(k)));
    }
    int stars(int k) {
        // The frame of the rank clip is the number of stars, with frame 0 for none.
        return std::dynamic_pointer_cast<platform::MovieClip>(part(marker(k), "rank"))->currentFrame();
    }
    std::string stageName(int k) { return textOf(marker(k), "battlename.txtname"); }
    // The button is a child of the map clip beside the marker and not inside it, so the two are
    // looked up separately.
    std::shared_ptr<platform::DisplayObject> stageButton(int k) { return part(clip(), "btnbattle" + std::to_string(k)); }
    std::string text(const std::string& name) { return textOf(window, std::string(LAYOUT) + "." + name); }
    void tapTab(int index) { tap(*window->tabBar()->tabAt(index)); }

    std::shared_ptr<vexar::TranscriptWnd> window;
};

TEST_F(TranscriptWndTest, AChapterShowsItsMapAtTheStagesReachedWithTheirNamesAndStars) {
    // Stage 102 is open and carries two stars in its record, a pair of values that tells whether
    // the state or the record decides what the map shows.
    stages({{101, 2, 3}, {102, 1, 2}});
    openMap(1, 1);

    ASSERT_TRUE(clip());
    // The number at the end of the clip's name is the count of stages the table has for this
    // chapter and kind, not the count the player has reached.
    EXPECT_EQ(clip()->name(), "mc_charpter6") << "the table's six normal stages of chapter 1";
    EXPECT_EQ(stageName(1), "Halden Gate 1");
    EXPECT_EQ(stars(1), 3);
    EXPECT_EQ(stars(2), 0) << "an active stage shows no stars whatever its comment";
    EXPECT_TRUE(stageButton(1)->visible());
    EXPECT_TRUE(stageButton(2)->visible());
    for (int k = 3; k <= 6; ++k) {
        EXPECT_FALSE(stageButton(k)->visible()) << "stage " << k << " not reached";
    }
    EXPECT_EQ(text("txtchapter"), "Chapter 1—Halden Gate");
    EXPECT_EQ(text("txtinfo"), "The fight for Halden Gate.");
    EXPECT_EQ(text("txtenergy"), "60/80");
    EXPECT_EQ(text("txtunlock"), "3-Star Pass to unlock Elite Campaign");
    EXPECT_EQ(window->getCurrTab(), 0);
}

TEST_F(TranscriptWndTest, AChaptersMapLooksUpOnlyTheStageButtonsItsClipHolds) {
    stages({{101, 2, 3}});
    // The capture has to be in place before the opening, because the lookups happen while the map
    // is filled.
    const testsupport::LogCapture log;
    openMap(1, 1);
    ASSERT_TRUE(clip());
    EXPECT_FALSE(log.containsAny("not found")) << "mc_charpter6 holds btnbattle1 to btnbattle6, and no more";
}

TEST_F(TranscriptWndTest, StagesNotReachedLeaveTheirButtonsHiddenAndAPassedStageWithoutStarsShowsNone) {
    // A stage passed with no stars, which sets the empty rank apart from that of a stage still
    // open.
    stages({{101, 2, 0}});
    openMap(1, 1);
    ASSERT_TRUE(clip());
    EXPECT_TRUE(stageButton(1)->visible());
    // Stage 102 is not in the player's list at all, and its button hides even though the stage
    // before it is passed.
    EXPECT_FALSE(stageButton(2)->visible());
    EXPECT_EQ(stars(1), 0);
}

TEST_F(TranscriptWndTest, AStageButtonOpensTheStageWindowWithItsStageRecord) {
    stages({{101, 2, 3}, {102, 1, 0}});
    openMap(1, 1);
    tap(*stageButton(2));
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "SHOW_TRANSCRIPTSEL 102"}));
    ASSERT_EQ(stageWindowRequests.size(), 1u);
    // The pointers are compared, so a copy with equal values would fail: the stage window works on
    // the record that later messages change.
    EXPECT_EQ(stageWindowRequests[0], battleModel->getBattleInfoByID(102)) << "the player's own record";
}

TEST_F(TranscriptWndTest, ATabWithoutStagesInTheChapterIsRefusedAndTheTabBeforeStays) {
    // Stage 103 is an elite one, so the chapter has stages on the first two tabs and none on the
    // third.
    stages({{101, 2, 3}, {102, 2, 3}, {103, 1, 0}});
    openMap(1, 1);
    tapTab(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT This Chapter can be activated after 3-star passing Elite Campaigns"}));
    // The tab index goes by the kind really shown, so a refused tap leaves it at 0.
    EXPECT_EQ(window->getCurrTab(), 0);

    // A tap does not empty the records, so the alert is cleared before the tab that works is
    // tried.
    raised.clear();
    tapTab(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE"}));
    EXPECT_EQ(window->getCurrTab(), 1);
    // Changing the tab replaces the map clip, so clip() is asked anew here and a pointer kept from
    // before would show the old kind.
    EXPECT_EQ(clip()->name(), "mc_charpter1") << "chapter 1 has one elite stage";
    EXPECT_EQ(stageName(1), "Elite: Halden Gate 3");
    EXPECT_EQ(text("txtunlock"), "3-Star Pass to unlock Legend Campaign");
}

TEST_F(TranscriptWndTest, TheEliteTabOfAChapterWithoutEliteStagesAsksForTheNormalOnesFirst) {
    stages({{101, 2, 3}, {102, 1, 0}});
    openMap(1, 1);
    tapTab(1);
    // The alert names the kind before the one refused: normal stages for the elite tab, elite ones
    // for the legend tab above.
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_ALERT This Chapter can be activated after 3-star passing Normal Campaigns"}));
    EXPECT_EQ(window->getCurrTab(), 0);
}

TEST_F(TranscriptWndTest, TheChapterWindowsChoiceAlwaysRevealsAndAReturnOnlyAfterAStageOpened) {
    stages({{101, 2, 3}, {102, 1, 0}});
    openMap(1, 1);
    EXPECT_TRUE(clip()->isPlaying()) << "the reveal of the newest stage";
    // The label's number is the newest stage on this map: two stages are reached, so the reveal is
    // openbattle2 and the resting picture battle2.
    EXPECT_EQ(clip()->currentLabel(), "openbattle2");
    // Thirty frames outlast the reveal, so the clip is known to be at rest before the return is
    // tried.
    runFrames(30);
    EXPECT_FALSE(clip()->isPlaying()) << "the reveal stops at its end";

    // Opened without a choice and with no stage opened in between, so the map goes straight to the
    // resting picture.
    openMap();
    EXPECT_FALSE(clip()->isPlaying()) << "nothing new since the map last showed";
    EXPECT_EQ(clip()->currentLabel(), "battle2");

    protocol::Channel2U_ActiveBattle opened;
    opened.set_nculbattleid(201);
    opened.add_vactiveids(201);
    // The newly opened stage is what allows a reveal without a choice. It also moves the map to
    // chapter 2, where stage 201 is the first, hence openbattle1.
    receive(4212, opened);
    openMap();
    EXPECT_EQ(window->currChapterID, 2) << "the opened stage's chapter";
    EXPECT_EQ(stageName(1), "Rust Fields 1");
    EXPECT_EQ(clip()->currentLabel(), "openbattle1");
    EXPECT_EQ(battleModel->vecLastBattleIndex[0], 2);
}

TEST_F(TranscriptWndTest, AFirstOpeningWithoutDataAfterTheLoginRevealsNothing) {
    stages({{101, 2, 3}, {102, 1, 0}});
    // The stage list of a login is not news: the same stages that a choice would reveal stand at
    // rest here.
    openMap();
    EXPECT_EQ(window->currChapterID, 1) << "the newest stage's chapter";
    ASSERT_TRUE(clip());
    EXPECT_FALSE(clip()->isPlaying());
    EXPECT_EQ(clip()->currentLabel(), "battle2");
}

TEST_F(TranscriptWndTest, OpeningClearsTheFightsResult) {
    stages({{101, 2, 3}});
    const auto fight = client.container()->find<vexar::FightModel>();
    // A result left from a fight has to be there beforehand, or the check after the opening would
    // pass for nothing.
    fight->fightResult = std::make_shared<vexar::FightResultVO>();
    openMap();
    EXPECT_FALSE(fight->fightResult);
}

TEST_F(TranscriptWndTest, TheEnergyButtonAsksToConfirmTheNextPurchaseWithItsPrice) {
    stages({{101, 2, 3}});
    // Eight purchases already made, so the question is about the ninth and quotes that one's
    // price.
    player->nbuyenergycount = 8;
    openMap(1, 1);
    tap(*part(window, std::string(LAYOUT) + ".btnadd"));
    EXPECT_EQ(raised, (std::vector<std::string>{
                          "SHOW_ALERT Purchase vitality for 9 time(s) will spend 200 Diamond. Sure to purchase?"}));
}

TEST_F(TranscriptWndTest, TheEnergyTextFollowsThePlayersRecord) {
    stages({{101, 2, 3}});
    openMap(1, 1);
    player->currHP = 42;
    // Writing the field raises nothing by itself; the text changes when the event that carries the
    // record is heard, with no new opening.
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_SELFINFO, player);
    EXPECT_EQ(text("txtenergy"), "42/80");
}

TEST_F(TranscriptWndTest, ReturningHidesTheMapAndClosingLeadsToTheCity) {
    stages({{101, 2, 3}});
    openMap(1, 1);
    tap(*part(window, "btnreturn"));
    EXPECT_FALSE(window->visible());
    // Returning just hides the map and raises nothing, not even the NEXT_GUIDE that closing does.
    EXPECT_TRUE(raised.empty());
    // The hidden map has to be shown again before its close button can take a touch.
    openMap();
    tap(*part(window, "btnclose"));
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP citygroup > SHOW_CITY"}));
}

TEST_F(TranscriptWndTest, AKindWithoutStagesInTheChapterShowsTheFrameWithoutAMap) {
    stages({{101, 2, 3}, {102, 1, 0}});
    // A request by event does not pass the check that refuses a tap on the tab, so the map does
    // land on a kind the chapter has no stages for.
    openMap(3, 1);
    EXPECT_EQ(window->getCurrTab(), 2);
    // With no stages there is no clip, and the chapter's texts are empty, while the energy comes
    // from the player's record and is still shown.
    EXPECT_FALSE(clip());
    EXPECT_EQ(text("txtchapter"), "");
    EXPECT_EQ(text("txtenergy"), "60/80");
    EXPECT_EQ(text("txtunlock"), "");
}

TEST_F(TranscriptWndTest, PostersShowOnlyInTheChineseEditionsForTheirChapters) {
    stages({{101, 2, 3}, {102, 2, 3}, {201, 2, 3}});
    openMap(1, 1);
    // The poster is not reached by a name but by its type among the window's direct children; null
    // when there is none.
    const auto poster = [this] {
        for (const auto& child : window->children()) {
            if (const auto proxy = std::dynamic_pointer_cast<vexar::IconProxy>(child)) {
                return proxy;
            }
        }
        return std::shared_ptr<vexar::IconProxy>();
    }();
    ASSERT_TRUE(poster);
    // The clip has been added at run time, so its place is checked: one index below the poster, or
    // it would cover it.
    EXPECT_EQ(window->getChildIndex(clip().get()) + 1, window->getChildIndex(poster.get()))
        << "the map lies directly beneath the poster";
    window->showPoster(4);
    // A loader under the poster's name exists once the picture has been asked for, so its absence
    // shows that nothing was requested.
    EXPECT_FALSE((client.loaders->loader("poster4") != nullptr)) << "no poster in English";
    vexar::GlobalConfig::g_language = "cn_s";
    // The language now allows posters, so what keeps this one away is the chapter; chapter 4 after
    // it shows that the language took effect.
    window->showPoster(3);
    EXPECT_FALSE((client.loaders->loader("poster3") != nullptr)) << "chapter 3 has none";
    window->showPoster(4);
    EXPECT_TRUE((client.loaders->loader("poster4") != nullptr));
}

// The first chapter's six normal stages with the sixth, the first boss, open and not yet won (an
// elite stage of chapter 1 besides); with `extra` the normal stages that follow it.
std::vector<Stage> stagesUpToTheBoss(std::int32_t bossState, std::vector<Stage> extra = {}) {
    // Stage 103 is the elite one, so 108 is the sixth normal stage though it is the seventh entry.
    // bossState 1 leaves it open and 2 makes it won; its stars are 0 either way.
    std::vector<Stage> list{{101, 2, 3}, {102, 2, 3}, {103, 1, 0}, {105, 2, 3},
                            {106, 2, 3}, {107, 2, 3}, {108, bossState, 0}};
    list.insert(list.end(), extra.begin(), extra.end());
    return list;
}

// One situation in which the map opens: the player's stages, the kind asked for and the store
// review's setting, with whether the boss guide is expected to start.
struct BossGuideCase {
    const char* name;
    std::vector<Stage> list;
    std::int32_t type;
    bool audit;
    bool starts;
    // The test framework prints a failing parameter through this function and so shows the case's
    // name in place of its raw bytes.
    friend void PrintTo(const BossGuideCase& c, std::ostream* out) { *out << c.name; }
};

class TranscriptBossGuideTest : public TranscriptWndTest, public testing::WithParamInterface<BossGuideCase> {};

TEST_P(TranscriptBossGuideTest, StartsOnlyOnTheNormalTabWhileTheSixthNormalStageIsTheNewestAndOpen) {
    const BossGuideCase& c = GetParam();
    // Set after the client has started but before the map opens, which is when the guide's
    // conditions are looked at.
    vexar::GlobalConfig::g_bForAudit = c.audit;
    stages(c.list);
    openMap(c.type, 1);

    const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
    // A guide window that was never made and one that is hidden both count as not started.
    EXPECT_EQ(guide && guide->visible(), c.starts) << "the overlay made and shown";
    // SetUp() puts the player at the end of the tutorial, so a guide that does not start leaves
    // exactly that step.
    EXPECT_EQ(player->freshtask, c.starts ? vexar::EnumGuideStep::GUIDE_BOSS : vexar::GlobalVar::g_totalStep);
}

// Each case that must not start changes one condition of the first: the boss is won, a stage after
// it is open, the fifth normal stage is the newest, the elite tab is shown, or the store review's
// setting is on.
INSTANTIATE_TEST_SUITE_P(
    Stages, TranscriptBossGuideTest,
    testing::Values(BossGuideCase{"SixthOpen", stagesUpToTheBoss(1), 1, false, true},
                    BossGuideCase{"SixthWon", stagesUpToTheBoss(2), 1, false, false},
                    BossGuideCase{"SeventhOpen", stagesUpToTheBoss(2, {{201, 1, 0}}), 1, false, false},
                    BossGuideCase{"FiveOnly", {{101, 2, 3}, {102, 2, 3}, {105, 2, 3}, {106, 2, 3}, {107, 1, 0}},
                                  1, false, false},
                    BossGuideCase{"EliteTab", stagesUpToTheBoss(1), 2, false, false},
                    BossGuideCase{"StoreReview", stagesUpToTheBoss(1), 1, true, false}),
    [](const testing::TestParamInfo<BossGuideCase>& info) { return std::string(info.param.name); });

TEST_F(TranscriptWndTest, TheBossGuideShowsOverTheMapAndReturnsToTheTutorialStepItInterrupted) {
    // Set before the opening, because starting the guide notes the current step in oldStep and
    // overwrites freshtask.
    player->freshtask = 20;
    stages(stagesUpToTheBoss(1));
    openMap(1, 1);

    const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->visible());
    // The overlay hangs in the system layer and not in the map window, so it lies over the map
    // without being one of its parts.
    EXPECT_EQ(guide->parent(), client.viewManager()->layer(vexar::TQViewManager::SYSINFO_LAYER).get());
    EXPECT_EQ(client.container()->find<vexar::SelfModel>()->oldStep, 20);

    // The first event takes the guide to its second step; the second ends it, puts the noted step
    // 20 back and hides the overlay.
    client.container()->dispatcher().dispatch(EnumEventType::NEXT_GUIDE, false);
    client.container()->dispatcher().dispatch(EnumEventType::NEXT_GUIDE, false);
    EXPECT_EQ(player->freshtask, 20) << "the boss guide's two steps over";
    EXPECT_FALSE(guide->visible());
}

TEST_F(TranscriptWndTest, AShowingWithTheBossGuideCachedReusesItsOverlayAndNotesTheFinishedTutorial) {
    stages(stagesUpToTheBoss(1));
    openMap(1, 1);
    // Kept to tell reuse from a new overlay: the pointer from the cache must still be this one
    // after the second showing.
    const auto first = vexar::cachedWindow<vexar::GuideWnd>();
    client.container()->dispatcher().dispatch(EnumEventType::NEXT_GUIDE, false);
    client.container()->dispatcher().dispatch(EnumEventType::NEXT_GUIDE, false);
    // The guide has to be over before the map is shown again, or the step checked below could be
    // left from the first run.
    ASSERT_EQ(player->freshtask, vexar::GlobalVar::g_totalStep);

    // The boss is still open and not won, so the guide starts again even without a choice. The
    // step goes from the tutorial's end to GUIDE_BOSS, back to the end, and to GUIDE_BOSS once
    // more.
    openMap();
    EXPECT_EQ(vexar::cachedWindow<vexar::GuideWnd>(), first);
    EXPECT_EQ(player->freshtask, vexar::EnumGuideStep::GUIDE_BOSS) << "started again on each showing";
    EXPECT_EQ(client.container()->find<vexar::SelfModel>()->oldStep, vexar::GlobalVar::g_totalStep);
    EXPECT_TRUE(first->visible());
}

} // namespace
} // namespace campaignroad
