// The victory and defeat windows in the whole client over the sample layouts, opened over the
// fight as its end opens them: the panel and buttons of each fight kind, the campaign's gains
// revealed with the stars and the award strip, the retry's checks, the ways back through the city
// and the defeat window's shortcuts behind their level gates.
#include "support/client/CampaignWindowClient.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/GlobalString.h"
#include "mediators/fight/FightWinWndMediator.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/signal/Connection.h"
#include "uis/fight/FightLoseWnd.h"
#include "uis/fight/FightWinWnd.h"
#include "uis/transcript/ShowBattleChapterParam.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

namespace campaigntest {
namespace {

using vexar::EnumFightType;
using vexar::FightResultVO;
using vexar::GlobalString;

// Every gain gets a different number, so a text check that reads the wrong field fails. With
// awards at 0, vecAward stays unset, which is not the same as a list that is set but empty; the
// first test builds the empty one by hand. result(type, 5) gives ids 3001 to 3005, names "Stone 1"
// to "Stone 5" and amounts 1 to 5, so the slot number, the name and the amount agree.
std::shared_ptr<FightResultVO> result(std::int32_t type, std::size_t awards = 0) {
    auto shown = std::make_shared<FightResultVO>(type);
    shown->exp = 2000;
    shown->yueli = 15;
    shown->silver = 800;
    shown->honour = 12;
    shown->prestige = 40;
    shown->rank = 2;
    if (awards > 0) {
        shown->vecAward.emplace();
        for (std::size_t i = 0; i < awards; ++i) {
            auto item = std::make_shared<vexar::ItemBaseVO>();
            item->id = 3001 + static_cast<std::int32_t>(i);
            item->name = "Stone " + std::to_string(i + 1);
            shown->vecAward->push_back(
                {item->name, static_cast<std::int32_t>(i + 1), "res/item/item3001.png", "Item3001", item, std::nullopt});
        }
    }
    return shown;
}

class FightResultWindowsTest : public CampaignWindowClient {
protected:
    // The base set-up has to come first, because the loading call and the container both belong to
    // the client it prepares. Stage 101 becomes the current fight, which the retry buttons depend
    // on; one test clears it again to cover the missing stage.
    void SetUp() override {
        CampaignWindowClient::SetUp();
        openAfterLoading({}, "fightgroup");
        client.container()->find<vexar::FightModel>()->currBattle = stage(101);
    }
    // The data goes in before the window is added to the layer, and a single frame then runs. That
    // leaves the window at the very start of its opening, with texts filled in but the gains still
    // transparent. Clearing raised and alerts last means a test sees just what happens after the
    // opening.
    template <typename Window> std::shared_ptr<Window> open(const std::shared_ptr<FightResultVO>& shown) {
        auto window = std::make_shared<Window>();
        window->setData(shown);
        client.viewManager()->addView(window, vexar::TQViewManager::UI_LAYER, {.modal = true, .hideOthers = false});
        client.runFrame();
        raised.clear();
        alerts.clear();
        return window;
    }
    // Opened and played to the end of its opening, when its panels and buttons take touches.
    template <typename Window> std::shared_ptr<Window> openShown(const std::shared_ptr<FightResultVO>& shown) {
        // The logs are cleared a second time because the 500 ms of opening can raise events of its
        // own, and tests compare raised[0] and the whole alerts list exactly.
        auto window = open<Window>(shown);
        runFor(500);
        raised.clear();
        alerts.clear();
        return window;
    }
    // A part that can't be found counts as not shown, so false means either hidden or absent,
    // while true proves that the part exists.
    static bool shown(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        const auto found = part(root, path);
        return found && found->visible();
    }
    // The cast yields null both for a missing part and for a part that is not a text field. Either
    // way the comparison fails with a readable "(none)" instead of dereferencing null.
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(root, path));
        return field ? field->text() : "(none)";
    }
    // Time advances in whole 16 ms frames and rounds up: runFor(100) runs 7 frames, or 112 ms, and
    // runFor(500) runs 32 frames, or 512 ms. Small steps let animations pass through their
    // intermediate states as they would in play.
    void runFor(std::int64_t ms) {
        for (std::int64_t passed = 0; passed < ms; passed += 16) {
            client.runFrame(16);
        }
    }
};

TEST_F(FightResultWindowsTest, ACampaignVictoryRevealsItsGainsStarsAndTheFirstFourAwards) {
    const auto window = open<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT, 5));
    // Paths below start inside the window's first child. Tests that search from the window itself
    // have to put that clip's name, "mc_win_en" or "mc_lose_en", in front.
    const auto clip = std::static_pointer_cast<platform::DisplayObject>(window->getChildAt(0));
    EXPECT_TRUE(shown(clip, "panels.transcript"));
    EXPECT_FALSE(shown(clip, "panels.arena"));
    EXPECT_TRUE(shown(clip, "bg.btnleft") && shown(clip, "bg.btnright"));
    EXPECT_FALSE(shown(clip, "bg.btnmiddle"));
    EXPECT_EQ(text(clip, "panels.transcript.exp.txtnum"), "+2000");
    EXPECT_EQ(text(clip, "panels.transcript.yueli.txtnum"), "+15");
    EXPECT_EQ(text(clip, "panels.transcript.silver.txtnum"), "+800");
    EXPECT_DOUBLE_EQ(part(clip, "panels.transcript.exp")->alpha(), 0) << "before the reveal";
    const auto items = std::dynamic_pointer_cast<platform::MovieClip>(part(clip, "panels.transcript.item"));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->currentFrame(), 3) << "the four-slot frame for five awards";
    EXPECT_EQ(text(items, "item1.txtname"), "Stone 1") << "a single one by its name";
    // The amount is appended as "x2" from two pieces upwards; the second award was built with an
    // amount of 2.
    EXPECT_EQ(text(items, "item2.txtname"), "Stone 2x2");

    runFor(1500);
    EXPECT_DOUBLE_EQ(part(clip, "panels.transcript.exp")->alpha(), 1);
    EXPECT_DOUBLE_EQ(part(items, "item4")->alpha(), 1);
    const auto rank = std::dynamic_pointer_cast<platform::MovieClip>(part(clip, "panels.transcript.rank"));
    ASSERT_TRUE(rank);
    EXPECT_FALSE(rank->isPlaying());
    // The label comes from the result's rank of 2, and the clip is expected to rest one frame past
    // the labelled one.
    EXPECT_EQ(rank->currentFrame(), *rank->frameOfLabel("rank2") + 1) << "two stars, stopped at their end";

    // The reveal has been running since the window opened, so the log is emptied to leave the tap
    // as the sole source of the event compared next.
    raised.clear();
    tap(*part(items, "item3.itembtn3"));
    EXPECT_EQ(raised, std::vector<std::string>{"SHOW_VIEWITEM"}) << "the award's preview";
    EXPECT_TRUE(window->stage()) << "the window stays beneath the preview";

    auto none = result(EnumFightType::TRANSCRIPT);
    // The list is set but holds nothing, which tells the window that the awards are known and
    // there are none.
    none->vecAward.emplace();
    client.container()->dispatcher().dispatch(vexar::EnumEventType::UPDATE_FIGHTRESULT, none);
    // No frame runs between the dispatch and these checks, so the window has to hide the strip and
    // reset the gains while handling the event itself.
    EXPECT_FALSE(items->visible()) << "a late award without items hides the strip";
    EXPECT_DOUBLE_EQ(part(clip, "panels.transcript.exp")->alpha(), 0) << "the reveal plays again";
}

// Restarting a slide halfway is risky: if the current x were taken as the resting place, the lines
// would end up shifted. The test records the resting positions, interrupts the slide with a second
// result and compares the positions once the new reveal has finished.
TEST_F(FightResultWindowsTest, AnAwardArrivingDuringTheRevealLeavesTheGainsWhereTheyRest) {
    const auto window = open<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT));
    const auto clip = std::static_pointer_cast<platform::DisplayObject>(window->getChildAt(0));
    const std::vector<std::string> lines = {"panels.transcript.yueli", "panels.transcript.silver",
                                            "panels.transcript.exp"};
    std::vector<double> resting;
    for (const auto& line : lines) {
        resting.push_back(part(clip, line)->x());
    }
    bool revealing = false;
    // The listener writes to the local flag by reference. The connection is declared after the
    // flag and is therefore destroyed before it, so no late event can write to a dead variable.
    const platform::ScopedConnection mark{window->clip().addEventListener(
        vexar::FightWinWnd::MC_EVENT, [&](const platform::Event&) { revealing = true; })};
    // The wait is bounded at 200 frames, 3.2 seconds, so a reveal that does not start fails the
    // assertion below instead of hanging the run.
    for (int frame = 0; frame < 200 && !revealing; ++frame) {
        client.runFrame(16);
    }
    ASSERT_TRUE(revealing);
    runFor(100);
    // Without this guard the test could pass for the wrong reason, with the award arriving before
    // the lines had moved or after they had settled.
    ASSERT_NE(part(clip, lines[0])->x(), resting[0]) << "caught sliding";

    client.container()->dispatcher().dispatch(vexar::EnumEventType::UPDATE_FIGHTRESULT,
                                              result(EnumFightType::TRANSCRIPT, 2));
    runFor(2500);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(part(clip, lines[i])->x(), resting[i]) << lines[i];
        EXPECT_DOUBLE_EQ(part(clip, lines[i])->alpha(), 1) << lines[i];
    }
}

TEST_F(FightResultWindowsTest, EachFightKindHasItsPanelButtonsAndValues) {
    struct Case {
        std::int32_t type;
        const char* panel;
        bool retry;
        const char* value;
        std::string shownValue;
    };
    // The gains carry a plus sign while the boss panel's prestige is the bare number, "40". None
    // of these kinds offers a retry, so the middle button replaces the left and right pair that
    // the campaign victory shows.
    for (const Case& c : {Case{EnumFightType::DAILYBATTLE, "panels.transcript", false, "panels.transcript.exp.txtnum", "+2000"},
                          Case{EnumFightType::ARENA, "panels.arena", false, "panels.arena.honor.txtnum", "+12"},
                          Case{EnumFightType::MINE, "panels.arena", false, "panels.arena.exp.txtnum", "+2000"},
                          Case{EnumFightType::BOSS, "panels.boss", false, "panels.boss.prestige.txtnum", "40"}}) {
        SCOPED_TRACE(c.type);
        const auto window = open<vexar::FightWinWnd>(result(c.type));
        const auto clip = std::static_pointer_cast<platform::DisplayObject>(window->getChildAt(0));
        EXPECT_TRUE(shown(clip, c.panel));
        EXPECT_EQ(shown(clip, "bg.btnleft"), c.retry);
        EXPECT_TRUE(shown(clip, "bg.btnmiddle"));
        EXPECT_EQ(text(clip, c.value), c.shownValue);
        // Each window is taken down before the next opens, so the cases don't pile up on the
        // layer.
        client.viewManager()->removeView(window, vexar::TQViewManager::UI_LAYER, {.release = true});
    }
    const auto lost = open<vexar::FightLoseWnd>(result(EnumFightType::ARENA));
    const auto clip = std::static_pointer_cast<platform::DisplayObject>(lost->getChildAt(0));
    EXPECT_TRUE(shown(clip, "panels.arena"));
    EXPECT_FALSE(shown(clip, "panels.transcript"));
    EXPECT_EQ(text(clip, "panels.arena.silver.txtnum"), "+800");
}

TEST_F(FightResultWindowsTest, TheRetryAfterAVictoryChecksLevelCountAndEnergyInTurn) {
    struct Case {
        std::int32_t level;
        std::int32_t fights;
        std::int32_t energy;
        std::string alert;
    };
    const auto level6 = GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, 6);
    // Each row passes the checks before its own and fails at the boundary: level 5 where 6 is
    // needed, then 30 fights already used, then 29 fights, which is still allowed, with energy 5.
    // Comparing the whole alerts list also proves that the first failing check ends the sequence.
    for (const Case& c : {Case{5, 0, 100, level6}, Case{6, 30, 100, GlobalString::BATTLE_NO_COUNT},
                          Case{6, 29, 5, GlobalString::NO_ENERGY}}) {
        SCOPED_TRACE(c.alert);
        player->level = c.level;
        player->currHP = c.energy;
        stage(101)->fightCount = c.fights;
        const auto window = openShown<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT));
        tap(*part(window, "mc_win_en.bg.btnleft"));
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(window->stage()) << "the window stays";
        client.viewManager()->removeView(window, vexar::TQViewManager::UI_LAYER, {.release = true});
    }
    // Level 6 and 29 fights remain from the last row, so one more point of energy is the single
    // difference between refusal and a request being sent.
    player->currHP = 6;
    const auto window = openShown<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT));
    tap(*part(window, "mc_win_en.bg.btnleft"));
    EXPECT_FALSE(window->stage()) << "closed before the request";
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4112);
}

TEST_F(FightResultWindowsTest, ConfirmingLeadsBackThroughTheCityAndTheLevelUpClosesTheVictoryWindow) {
    player->level = 3;
    auto window = openShown<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT));
    tap(*part(window, "mc_win_en.bg.btnright"));
    // More events may follow these two, so the size is checked as a minimum; the assertion also
    // protects the indexing below.
    ASSERT_GE(raised.size(), 2u);
    EXPECT_EQ(raised[0], "NEXT_GUIDE");
    EXPECT_EQ(raised[1], "LOADGROUP citygroup > SHOW_CITY") << "then straight to the stage map below level 4";
    EXPECT_FALSE(window->stage());

    window = open<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT));
    battleModel->bActive = true;
    client.container()->dispatcher().dispatch(vexar::EnumEventType::REMOVE_FIGHT_RESULT);
    EXPECT_FALSE(window->stage());
    // Opening the second window emptied the log, so anything found here would come from the
    // REMOVE_FIGHT_RESULT event.
    EXPECT_TRUE(raised.empty()) << "no way back of its own";
    EXPECT_TRUE(battleModel->bActive);
    // bActive is still true at this point, so the flag alone does not announce a new chapter; the
    // test from level four also sets newBattle and gets true.
    EXPECT_FALSE(vexar::FightWinWndMediator::checkNewChapterOpen(*battleModel)) << "no stage opened yet";
}

// The links of the chain the city's request carries on, as "group > event" and the chapter
// window's data.
std::string chainAfterCity(const vexar::LoadGroupVO& city) {
    const auto* next = city.evtAfterLoading.as(vexar::EnumEventType::SHOW_CITY);
    // Two things can be missing: the event may carry no group request, giving a null pointer, or
    // it may carry an empty one. Both mean that nothing follows the city.
    if (!next || !*next) {
        return "the city alone";
    }
    std::string chain = (*next)->groupName + " > " + (*next)->evtAfterLoading.type();
    const auto* family = (*next)->evtAfterLoading.as(vexar::EnumEventType::SHOW_BATTLEFAMILY);
    if (!family || !*family) {
        return chain;
    }
    chain += "; " + (*family)->groupName + " > " + (*family)->evtAfterLoading.type();
    if (const auto* chapter = (*family)->evtAfterLoading.as(vexar::EnumEventType::SHOW_BATTLECHAPTER)) {
        const auto& link = chapter->chain;
        // A chapter parameter without a further link ends the text with "(first family)"; with a
        // link, the group and event that follow the chapter window are added as the third step.
        chain += link ? "; " + link->groupName + " > " + link->evtAfterLoading.type() : std::string(" (first family)");
    }
    return chain;
}

TEST_F(FightResultWindowsTest, FromLevelFourAVictoryReturnsThroughTheFamilyAndChapterWindows) {
    std::vector<std::string> chains;
    // Other groups pass through this hook as well, so just the city requests are kept, one for
    // each confirmed window.
    loadRequested = [&](const vexar::LoadGroupVO& request) {
        if (request.groupName == "citygroup") {
            chains.push_back(chainAfterCity(request));
        }
    };
    player->level = 4;
    tap(*part(openShown<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT)), "mc_win_en.bg.btnright"));
    // The city's first entry opens the announcements once their group has loaded.
    runFor(1000);

    battleModel->newBattle = stage(103);
    battleModel->bActive = true;
    ASSERT_TRUE(vexar::FightWinWndMediator::checkNewChapterOpen(*battleModel))
        << "chapter 2, the first with a normal stage without a star, has no passed stage";
    tap(*part(openShown<vexar::FightWinWnd>(result(EnumFightType::TRANSCRIPT)), "mc_win_en.bg.btnright"));
    // Confirming uses the flag up, whereas closing through REMOVE_FIGHT_RESULT leaves it set.
    EXPECT_FALSE(battleModel->bActive);

    tap(*part(openShown<vexar::FightLoseWnd>(result(EnumFightType::TRANSCRIPT)), "mc_lose_en.bg.btnright"));
    const std::string throughChapters = "transcriptgroup > SHOW_BATTLEFAMILY; transcriptgroup > SHOW_BATTLECHAPTER; "
                                        "transcriptgroup > SHOW_TRANSCRIPT";
    // The order is a plain victory, a victory that opened a chapter, and a defeat. The middle one
    // stops at the chapter window instead of going on to the transcript, and the defeat takes the
    // same route as the plain victory. An extra or missing city request would also break the
    // equality.
    EXPECT_EQ(chains, (std::vector<std::string>{
                          throughChapters,
                          "transcriptgroup > SHOW_BATTLEFAMILY; transcriptgroup > SHOW_BATTLECHAPTER (first family)",
                          throughChapters}));
    // The hook refers to the local chains vector, so it is removed before that vector goes out of
    // scope.
    loadRequested = nullptr;
}

TEST_F(FightResultWindowsTest, TheDefeatShortcutsOpenTheirFeatureOnlyFromTheirLevel) {
    // A gate of 0 marks a shortcut that is expected to work at once. Level 4 lies below every
    // other gate in the table, 5, 7 and 10, so one player level covers both outcomes.
    struct Case {
        const char* button;
        std::int32_t gate;
    };
    player->level = 4;
    for (const Case& c : {Case{"btnrecruit", 10}, Case{"btnformation", 0}, Case{"btnstrengthen", 5},
                          Case{"btnabsorb", 0}, Case{"btntraining", 7}, Case{"btnegg", 0}, Case{"btnwash", 10},
                          Case{"btnadvance", 0}}) {
        SCOPED_TRACE(c.button);
        const auto window = openShown<vexar::FightLoseWnd>(result(EnumFightType::TRANSCRIPT));
        // The feature an earlier shortcut opened may have come up over the defeat window.
        client.closeWindowsAbove(window);
        tap(*part(window, "mc_lose_en.panels.transcript." + std::string(c.button)));
        if (c.gate > 0) {
            EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, c.gate)});
            EXPECT_TRUE(window->stage());
            // A refused tap leaves the window open, so it is removed here; in the other branch the
            // shortcut has already closed it.
            client.viewManager()->removeView(window, vexar::TQViewManager::UI_LAYER, {.release = true});
        } else {
            EXPECT_TRUE(alerts.empty());
            ASSERT_FALSE(raised.empty());
            EXPECT_EQ(raised[0], "LOADGROUP citygroup > SHOW_CITY");
            EXPECT_FALSE(window->stage());
        }
    }
}

TEST_F(FightResultWindowsTest, TheDefeatRetrySendsWithoutChecks) {
    // Each of these three values alone would stop the victory window's retry, which wants level 6,
    // fewer than 30 fights and at least 6 energy. The defeat window still sends the same request
    // id.
    player->level = 1;
    player->currHP = 0;
    stage(101)->fightCount = 30;
    const auto window = openShown<vexar::FightLoseWnd>(result(EnumFightType::TRANSCRIPT));
    tap(*part(window, "mc_lose_en.bg.btnleft"));
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(window->stage());
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4112);
}

TEST_F(FightResultWindowsTest, TheDefeatRetryWithoutAStageLeadsBackAsConfirmDoes) {
    // The stage is cleared before the window opens, so the window has none at any point. The tap
    // then has to fall back to the confirm route, with the guide event first and the city second.
    client.container()->find<vexar::FightModel>()->currBattle.reset();
    const auto window = openShown<vexar::FightLoseWnd>(result(EnumFightType::TRANSCRIPT));
    tap(*part(window, "mc_lose_en.bg.btnleft"));
    EXPECT_FALSE(window->stage());
    EXPECT_TRUE(sent().empty()) << "no stage to ask for";
    ASSERT_GE(raised.size(), 2u);
    EXPECT_EQ(raised[0], "NEXT_GUIDE");
    EXPECT_EQ(raised[1], "LOADGROUP citygroup > SHOW_CITY");
}

} // namespace
} // namespace campaigntest
