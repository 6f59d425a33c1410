// The stage window in the whole client over the sample tables and layouts, opened as the stage
// map opens it: what it shows of the stage and the player, the checks of its buttons (each
// refusal its own alert, with nothing sent), the requests that pass them, the count and energy
// purchases answered by the server and shown at once, and the award previews.
#include "support/client/CampaignWindowClient.h"

#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/transcriptsel/TranscriptSelWndMediator.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "protocol/battle.pb.h"
#include "uis/common/IconProxy.h"
#include "uis/transcriptsel/TranscriptSelWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace campaigntest {
namespace {

using vexar::GlobalString;
using vexar::TranscriptSelWnd;

// Parts are found by a dotted path below the cached window. The tests change the live stage and
// player records directly, press a button, and then read the alerts, the frames sent and the
// texts; what the window shows follows a change of the records only after an event or a server
// answer.
class TranscriptSelWndTest : public CampaignWindowClient {
protected:
    std::shared_ptr<TranscriptSelWnd> window() const { return vexar::cachedWindow<TranscriptSelWnd>(); }
    std::string text(std::string_view path) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(window(), path));
        return field ? field->text() : "(none)";
    }
    // The caption "txtname" of the button's up skin.
    std::string caption(std::string_view path) const {
        const auto button = std::dynamic_pointer_cast<platform::Button>(part(window(), path));
        const auto field = button ? std::dynamic_pointer_cast<platform::TextField>(part(button->upSkin(), "txtname"))
                                  : nullptr;
        return field ? field->text() : "(none)";
    }
    // Looks at the part's own visible flag and not at its parents', so a part inside a hidden
    // container still counts as shown. A part that does not exist counts as not shown.
    bool shown(std::string_view path) const {
        const auto found = part(window(), path);
        return found && found->visible();
    }
    void press(std::string_view path) {
        // A missing button is passed over here without a failure; the test notices it by the alert
        // or frame that does not come.
        if (const auto button = part(window(), path)) {
            tap(*button);
        }
    }
};

TEST_F(TranscriptSelWndTest, ItShowsTheStageTheCountsAndTheAwards) {
    // Set before the window opens, because the first fill reads it: 5 fights a day less 2 used
    // leaves 3, seen both in "3/5" and in the caption of the sweep button.
    stage(103)->fightCount = 2;
    openStage(103);
    const auto wnd = window();
    ASSERT_TRUE(wnd && wnd->stage()) << "opened on the stage of the event";
    EXPECT_EQ(text("spr_transcript_sel_en.txtbattle"), stage(103)->name);
    EXPECT_EQ(text("spr_transcript_sel_en.txtchapter"), stage(103)->chapterName);
    EXPECT_EQ(text("spr_transcript_sel_en.txtlevel"), "(Lv5 Activate)");
    EXPECT_EQ(text("spr_transcript_sel_en.txtenergy"), "60/120");
    EXPECT_EQ(text("panel.spr_transcript_info_en.txtcost"), "12");
    EXPECT_EQ(text("panel.spr_transcript_info_en.txtcount"), "3/5");
    EXPECT_EQ(caption("panel.btnwipeout10"), "Wipe 3 time(s)");
    // The clip is kept and read again after the update below, so the refill has to change this
    // same clip and not put a new one in its place.
    const auto rank = std::dynamic_pointer_cast<platform::MovieClip>(part(wnd, "spr_transcript_sel_en.rank"));
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->currentFrame(), 0) << "an active stage shows no star";
    EXPECT_TRUE(shown("tab2selected")) << "the elite tab";
    EXPECT_FALSE(shown("tab2"));
    EXPECT_TRUE(shown("tab1"));
    EXPECT_FALSE(shown("tab1selected"));
    // Runs one slot past the four awards, so the fifth must be hidden. Both the slot and its icon
    // are asked, since shown() does not look at parents.
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string award = "award" + std::to_string(slot);
        EXPECT_EQ(shown(award) && shown(award + ".iconbtn" + std::to_string(slot)), slot <= 4)
            << "the stage has four awards; slot " << slot;
    }

    // Writing to the record does not touch the window; the UPDATE_BATTLE event does, sent here by
    // hand. With 5 of 5 fights used the count falls to 0 and the ten-round button goes, while the
    // single sweep and the purchase stay. The comment field holds the stars, and a passed stage
    // shows that number as the frame of the rank clip.
    stage(103)->fightCount = 5;
    stage(103)->state = vexar::EnumBattleState::battlestate_pass;
    stage(103)->comment = 2;
    client.container()->dispatcher().dispatch(vexar::EnumEventType::UPDATE_BATTLE);
    EXPECT_EQ(text("panel.spr_transcript_info_en.txtcount"), "0/5") << "refilled from the live record";
    EXPECT_FALSE(shown("panel.btnwipeout10")) << "nothing left to sweep ten times";
    EXPECT_TRUE(shown("panel.btnwipeout"));
    EXPECT_TRUE(shown("panel.btnbuy"));
    EXPECT_EQ(rank->currentFrame(), 2);
}

TEST_F(TranscriptSelWndTest, EachAwardNameKeepsToItsOwnSlot) {
    openStage(103);
    const auto wnd = window();
    ASSERT_TRUE(wnd);
    // Far left of any real position, so the first slot passes the comparison with the name before
    // it.
    double previousRight = -1e9;
    for (int slot = 1; slot <= 4; ++slot) {
        const auto name = part(wnd, "award" + std::to_string(slot) + ".txtname");
        const auto icon = part(wnd, "award" + std::to_string(slot) + ".iconbtn" + std::to_string(slot));
        ASSERT_TRUE(name && icon) << slot;
        // Both boxes are measured in the window's coordinates. Each slot has its own origin, so
        // boxes taken in local coordinates could not be compared from one slot to the next.
        const platform::Rect box = name->getBounds(wnd.get());
        const platform::Rect picture = icon->getBounds(wnd.get());
        EXPECT_GE(box.x, previousRight) << "slot " << slot << " starts under the name before it";
        EXPECT_GE(box.x, picture.x - 1) << "slot " << slot << " reaches left of its picture";
        // One unit of tolerance is allowed against the picture, but none between neighbouring
        // names, which may touch and not overlap.
        EXPECT_LE(box.right(), picture.right() + 1) << "slot " << slot << " reaches right of its picture";
        previousRight = box.right();
    }
}

TEST_F(TranscriptSelWndTest, TheTenRoundSweepAsksForAtMostTenAndWhatIsLeft) {
    struct Case {
        std::int32_t times;
        std::int32_t fightCount;
        std::int32_t rounds;
    };
    // The result is the smaller of 10 and times less fightCount: 5 - 2 gives 3, 20 - 0 is cut to
    // 10, 30 - 25 gives 5 and 3 - 0 gives 3. The function is static and takes a bare record, so no
    // window is needed.
    for (const Case c : {Case{5, 2, 3}, Case{20, 0, 10}, Case{30, 25, 5}, Case{3, 0, 3}}) {
        vexar::BattleVO record;
        record.times = c.times;
        record.fightCount = c.fightCount;
        EXPECT_EQ(TranscriptSelWnd::wipeoutRounds(record), c.rounds) << c.times << " " << c.fightCount;
    }
    // Stage 101 allows 30 fights, so with none used the limit of 10 decides. The caption and the
    // count in the request must agree on it.
    stage(101)->fightCount = 0;
    openStage(101);
    EXPECT_EQ(caption("panel.btnwipeout10"), "Wipe 10 time(s)");
    press("panel.btnwipeout10");
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    protocol::U2Channel_AutoFightBattle sweep;
    ASSERT_TRUE(sweep.ParseFromArray(frames[0].payload.data(), static_cast<int>(frames[0].payload.size())));
    EXPECT_EQ(frames[0].id, 4186);
    EXPECT_EQ(sweep.nbattleid(), 101);
    EXPECT_EQ(sweep.ncount(), 10);
}

// Each button's checks in their order: the first that fails gives its alert and nothing goes
// out; a button whose checks pass sends its request and remembers the stage.
TEST_F(TranscriptSelWndTest, EachFailingCheckGivesItsAlertAndSendsNothing) {
    // A request of 0 marks a refusal, for which alert holds the expected text; otherwise request
    // is the id of the expected message and alert stays empty.
    struct Case {
        const char* what;
        std::uint32_t stage;
        std::int32_t level;
        std::int32_t stars;
        std::int32_t fights;
        const char* button;
        std::string alert;
        std::uint16_t request;
    };
    const std::string level10 = GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, 10);
    // Some rows fail several checks at once to pin down their order. Level 9 with no fights left
    // reports the level, and two stars with no fights left report the stars, so the sweep checks
    // level, stars, then fights. A start passes at level 1 and without stars. The count purchase
    // works the other way round: with 29 of 30 fights used it is refused, because one is still
    // left.
    const std::vector<Case> cases = {
        {"a start with fights left", 101, 1, 0, 29, "panel.spr_transcript_info_en.btnstart", "", 4112},
        {"a start with no fight left", 101, 12, 3, 30, "panel.spr_transcript_info_en.btnstart", GlobalString::BATTLE_FIGHT_NO, 0},
        {"a sweep below level 10, whatever else", 101, 9, 3, 30, "panel.btnwipeout", level10, 0},
        {"a sweep of a two-star stage", 101, 10, 2, 30, "panel.btnwipeout", GlobalString::NOT_3STAR, 0},
        {"a sweep with no fight left", 101, 10, 3, 30, "panel.btnwipeout", GlobalString::BATTLE_FIGHT_NO, 0},
        {"a sweep that passes", 101, 10, 3, 29, "panel.btnwipeout", "", 4186},
        {"a count purchase with fights left", 101, 12, 3, 29, "panel.btnbuy", GlobalString::BUY_BATTLE_COUNT_NO, 0},
    };
    // Opened once for all cases. The records change afterwards with no update event, so the checks
    // must read the live values at the press and not what was shown when the window opened.
    openStage(101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        alerts.clear();
        // A marker that differs from the stage's id: a refusal must leave the 1, and a request
        // that goes out must replace it with 101.
        battleModel->lastAttackBattleID = 1;
        player->level = c.level;
        stage(c.stage)->comment = c.stars;
        stage(c.stage)->fightCount = c.fights;
        press(c.button);
        // The loop relies on sent() giving just the frames since the last call; otherwise the
        // first case's request would show up in the refusals after it.
        const auto frames = sent();
        if (c.request == 0) {
            EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(battleModel->lastAttackBattleID, 1);
        } else {
            EXPECT_TRUE(alerts.empty());
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].id, c.request);
            EXPECT_EQ(battleModel->lastAttackBattleID, static_cast<std::int32_t>(c.stage));
        }
    }
}

TEST_F(TranscriptSelWndTest, AHoldingOverItsLimitAsksFirstAndKeepsTheLastStage) {
    // The bound is inclusive, so this adds one more than the limit: with a limit of 3 it would add
    // four.
    for (std::int32_t held = 0; held <= vexar::GlobalVar::g_limit_vexar; ++held) {
        player->vexarVec.push_back(std::make_shared<vexar::VexarVO>());
    }
    openStage(101);
    // A marker again. A start without a question stores the stage's id, as the table above shows,
    // but one confirmed through this question leaves the 7 in place.
    battleModel->lastAttackBattleID = 7;
    press("panel.spr_transcript_info_en.btnstart");
    EXPECT_EQ(alerts, std::vector<std::string>{"confirm: " + GlobalString::VEXAR_LIMIT});
    EXPECT_TRUE(sent().empty()) << "nothing before the confirmation";
    tapOk();
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4112);
    EXPECT_EQ(battleModel->lastAttackBattleID, 7);
    // Counted instead of compared with the whole list, as opening the window and the question may
    // raise other events too.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "NEXT_GUIDE"), 1);
}

TEST_F(TranscriptSelWndTest, TheCountPurchaseFollowsThePriceLadderAndShowsTheAnswer) {
    struct Price {
        std::int32_t purchases;
        std::int32_t gold;
    };
    // Each step is tried at its edges: the first purchase costs 20, after 1 to 4 purchases the
    // price is 40, after 5 to 10 it is 100, after 11 to 20 it is 200, and from 21 on it stays at
    // 400.
    for (const Price p : {Price{0, 20}, Price{1, 40}, Price{4, 40}, Price{5, 100}, Price{10, 100}, Price{11, 200},
                          Price{20, 200}, Price{21, 400}, Price{60, 400}}) {
        EXPECT_EQ(vexar::TranscriptSelWndMediator::countPrice(p.purchases), p.gold) << p.purchases;
    }
    // All 30 fights are used up, since the purchase is refused while any is left. Four purchases
    // made put the price at 40, so 39 gold is one short, and the refusal comes before any
    // question.
    stage(101)->fightCount = 30;
    stage(101)->ndayreset = 4;
    player->gold = 39;
    openStage(101);
    press("panel.btnbuy");
    EXPECT_EQ(alerts, std::vector<std::string>{GlobalString::GOLD_NOT_ENOUGH});
    EXPECT_TRUE(sent().empty());

    alerts.clear();
    // Exactly the price is enough. The question names the purchase about to be made, the fifth, so
    // its number is ndayreset plus one.
    player->gold = 40;
    press("panel.btnbuy");
    EXPECT_EQ(alerts, std::vector<std::string>{
                          "confirm: " + GlobalString::generateString(GlobalString::BUY_BATTLE_COUNT, 5, 40)});
    tapOk();
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4259);
    protocol::U2Channel_ResetHeroBattle reset;
    ASSERT_TRUE(reset.ParseFromArray(frames[0].payload.data(), static_cast<int>(frames[0].payload.size())));
    // The field named for the chapter carries the stage's id, in the request and in the answer
    // alike.
    EXPECT_EQ(reset.nchapterid(), 101);

    protocol::Channel2U_ResetHeroBattle answer;
    answer.set_nret(0);
    answer.set_nchapterid(101);
    // No update event is sent by the test here: the answer alone must reset the count of fights
    // and refill the window, which also brings back the ten-round button.
    receive(4260, answer);
    EXPECT_EQ(text("panel.spr_transcript_info_en.txtcount"), "30/30");
    EXPECT_TRUE(shown("panel.btnwipeout10"));
}

TEST_F(TranscriptSelWndTest, TheEnergyPurchaseAsksTheLadderPriceAndShowsTheNewEnergy) {
    // Three purchases made, so the question speaks of the fourth at 100. With 0 gold it is still
    // asked, unlike the count purchase, which checks the gold first.
    player->nbuyenergycount = 3;
    player->gold = 0;
    openStage(101);
    press("spr_transcript_sel_en.btnadd");
    EXPECT_EQ(alerts, std::vector<std::string>{
                          "confirm: " + GlobalString::generateString(GlobalString::BUY_ENERGY_INFO, 4, 100)})
        << "no gold check before the server's";
    tapOk();
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4261);
    // The request has no content: neither the price nor the number of the purchase is sent.
    EXPECT_TRUE(frames[0].payload.empty());

    protocol::Channel2U_BuyEnergy answer;
    answer.set_nret(0);
    // Above the 120 shown as the full energy on purpose: the text must give the value as it is and
    // not cut it to the maximum.
    answer.set_nenergy(180);
    receive(4262, answer);
    EXPECT_EQ(text("spr_transcript_sel_en.txtenergy"), "180/120");
}

TEST_F(TranscriptSelWndTest, AnAwardSlotOpensThePreviewOfItsKind) {
    openStage(101);
    // Drops what opening the stage raised, so that the list below holds the previews alone.
    raised.clear();
    for (int slot = 1; slot <= 4; ++slot) {
        press("award" + std::to_string(slot) + ".iconbtn" + std::to_string(slot));
        client.closeWindowsAbove(window());
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWMS", "SHOW_VIEWEQUIP", "SHOW_VIEWITEM", "SHOW_VIEWITEM"}))
        << "a mech, a piece of equipment, an item and fragments, in the table's order";
}

TEST_F(TranscriptSelWndTest, TheCloseButtonHidesTheWindowAndKeepsIt) {
    openStage(101);
    const auto wnd = window();
    ASSERT_TRUE(wnd);
    press("btnclose");
    EXPECT_FALSE(wnd->visible());
    // The test's own pointer keeps the old window alive, so equality here shows that the cache
    // still holds that very window and has not dropped or replaced it.
    EXPECT_EQ(window(), wnd);
    EXPECT_TRUE(sent().empty());
}

// Takes over the helpers of the stage window tests with the client in audit mode. Tests belong to
// the fixture they name, so those of the base class are not run a second time in this mode.
class TranscriptSelWndAuditTest : public TranscriptSelWndTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, so that everything started there already finds the mode
        // switched on.
        client.audit = true;
        TranscriptSelWndTest::SetUp();
    }
};

TEST_F(TranscriptSelWndAuditTest, TheStoreReviewModeShowsNeitherTheChapterStoryNorTheEnergyPurchase) {
    openStage(101);
    ASSERT_TRUE(window());
    // shown() is false for a hidden part and for a missing one; the title checked last proves that
    // the window and its sprite are there at all.
    EXPECT_FALSE(shown("spr_transcript_sel_en.txtinfo"));
    EXPECT_FALSE(shown("spr_transcript_sel_en.btnadd"));
    EXPECT_TRUE(shown("spr_transcript_sel_en.txtbattle"));
}

} // namespace
} // namespace campaigntest
