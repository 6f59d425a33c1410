// The sweep result window in the whole client over the sample tables and layouts: a sweep asked
// for from the stage window, accepted by the server and followed by its round awards, each a row
// that fades in after the one before and shows its rewards once it is fully shown; a touched
// reward opens its preview; closing ends the fades and leaves an empty list.
#include "support/client/CampaignWindowClient.h"

#include "global/GlobalString.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CrispVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "protocol/battle.pb.h"
#include "uis/transcriptsel/AutoFightResultWnd.h"
#include "uis/transcriptsel/ResultItem.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace campaigntest {
namespace {

using vexar::AutoFightResultWnd;
using vexar::ResultItem;

// Each test plays the server's side by hand: an acceptance first, then one award message per
// round, then frames, with the rows read back from the window. No sweep button is pressed, so
// these tests cover what happens from the acceptance onwards.
class AutoFightResultWndTest : public CampaignWindowClient {
protected:
    // The sweep of stage 101 accepted for that many rounds.
    void sweepAccepted(std::int32_t rounds) {
        openStage(101);
        protocol::Channel2U_AutoFightBattle answer;
        answer.set_nret(0);
        answer.set_nbattleid(101);
        answer.set_ncount(rounds);
        receive(4187, answer);
    }
    // Every id in drops becomes its own entry with a count of 1 and level 0, and an empty list
    // makes a round without rewards. The silver can be set per round so that a test can tell one
    // row from another, as 301 does for the second row.
    void roundAward(const std::vector<std::int32_t>& drops, std::int32_t silver = 300) {
        protocol::Channel2U_AutoBattleAward award;
        award.set_nbattleid(101);
        award.set_naddexp(40);
        award.set_naddyueli(10);
        award.set_naddsilver(silver);
        for (const std::int32_t id : drops) {
            auto* drop = award.add_vfallitems();
            drop->set_nitemid(id);
            drop->set_nnum(1);
            drop->set_nlevel(0);
        }
        receive(4188, award);
    }
    // Time moves in whole frames of 16 ms, so the span is rounded up: runFor(1100) runs 69 frames,
    // or 1104 ms, and runFor(300) runs 19 frames, or 304 ms. Keep this in mind when moving a limit
    // close to the end of a fade.
    void runFor(std::int64_t ms) {
        for (std::int64_t passed = 0; passed < ms; passed += 16) {
            client.runFrame(16);
        }
    }
    std::shared_ptr<AutoFightResultWnd> window() const { return vexar::cachedWindow<AutoFightResultWnd>(); }
    static std::string text(const std::shared_ptr<ResultItem>& row, std::string_view name) {
        // A missing part and a part that is no text field both give "(none)", which an equality
        // check then prints instead of crashing on a null pointer.
        const auto field = std::dynamic_pointer_cast<platform::TextField>(
            part(row, "spr_autofight_result_item_en." + std::string(name)));
        return field ? field->text() : "(none)";
    }
};

TEST_F(AutoFightResultWndTest, RoundsArriveAsRowsThatFadeInOneAfterTheOther) {
    sweepAccepted(3);
    const auto wnd = window();
    ASSERT_TRUE(wnd && wnd->stage()) << "the accepted sweep opens the window";
    roundAward({3001});
    roundAward({}, 301);
    roundAward({3001, 6101});

    const auto rows = wnd->rows();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(rows[i], "_txtTitle"), "Battle: Round " + std::to_string(i + 1));
        // Rows are stacked at a fixed height of 227, so the three stand at 0, 227 and 454 even
        // while they are still faded out.
        EXPECT_DOUBLE_EQ(rows[i]->y(), 227.0 * static_cast<double>(i));
        EXPECT_LT(rows[i]->alpha(), 1.0);
        EXPECT_TRUE(rows[i]->rewardButtons().empty()) << "rewards only once the row is shown";
    }
    EXPECT_EQ(text(rows[1], "_txtSilver"), "301");
    EXPECT_EQ(text(rows[0], "_txtYueli"), "10");
    EXPECT_EQ(text(rows[0], "_txtExp"), "40");

    // The spans add up over the test: about 1.1 s shows the first row, 2.6 s the second and 4.0 s
    // the third. Changing one runFor therefore shifts every later check.
    runFor(1100);
    EXPECT_DOUBLE_EQ(rows[0]->alpha(), 1.0);
    EXPECT_EQ(rows[0]->rewardButtons().size(), 1u);
    EXPECT_LT(rows[1]->alpha(), 1.0) << "the second row waits a second longer";
    runFor(1500);
    EXPECT_DOUBLE_EQ(rows[1]->alpha(), 1.0);
    EXPECT_TRUE(rows[1]->rewardButtons().empty()) << "a round without rewards";
    runFor(300);
    // The second row starts at 227, but a list cannot scroll past its own end, hence the smaller
    // of the two values. The tolerance of 1 allows for a scroll that has not landed exactly.
    EXPECT_NEAR(wnd->list().verticalScrollPosition(), std::min(227.0, wnd->list().maxVerticalScrollPosition()), 1)
        << "the list follows the second row";
    runFor(1100);
    EXPECT_EQ(rows[2]->rewardButtons().size(), 2u);
    // Names follow the order of the drops, so the second name of the third round belongs to 6101.
    EXPECT_EQ(text(rows[2], "txtname2"), "Iron Guard Fragment");
}

TEST_F(AutoFightResultWndTest, SixRewardsShowSixIconsAndTheFirstFourNames) {
    sweepAccepted(1);
    // Three ids, each given twice: equal rewards are not merged, so six entries must give six
    // buttons.
    roundAward({3001, 3002, 3003, 3001, 3002, 3003});
    runFor(1100);
    const auto rows = window()->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->rewardButtons().size(), 6u);
    for (int name = 1; name <= 4; ++name) {
        EXPECT_FALSE(text(rows[0], "txtname" + std::to_string(name)).empty()) << name;
    }
}

TEST_F(AutoFightResultWndTest, ATouchedRewardOpensItsPreview) {
    sweepAccepted(1);
    // The award carries only id, count and level, so the kind of preview has to be found from the
    // id. One id of each kind is used, and 6101 and 3001 share the item preview.
    roundAward({6101, 3001, 101, 1001, 2001});
    runFor(1100);
    const auto buttons = window()->rows().at(0)->rewardButtons();
    ASSERT_EQ(buttons.size(), 5u);
    // Opening the windows has raised events of its own; clearing them leaves the previews alone
    // for the comparison below.
    raised.clear();
    for (const auto& button : buttons) {
        tap(*button);
        client.closeWindowsAbove(window());
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWITEM", "SHOW_VIEWITEM", "SHOW_VIEWMS", "SHOW_VIEWPILOT",
                                                "SHOW_VIEWEQUIP"}))
        << "the fragment, the item, the mech, the pilot and the equipment";
}

TEST_F(AutoFightResultWndTest, ClosingEndsTheFadesAndTheNextSweepStartsEmpty) {
    sweepAccepted(3);
    roundAward({3001});
    roundAward({3001});
    const auto wnd = window();
    // This copy must be taken before the closing: rows() is empty afterwards, and the pointers
    // held here keep the second row alive so that its alpha can still be read.
    const auto rows = wnd->rows();
    ASSERT_EQ(rows.size(), 2u);
    tap(*part(wnd, "btnclose"));
    EXPECT_FALSE(wnd->visible());
    EXPECT_TRUE(wnd->rows().empty());
    // The second row had not begun to show, so 1.0 means that closing takes a fade to its end
    // value instead of stopping it where it was.
    EXPECT_DOUBLE_EQ(rows[1]->alpha(), 1.0) << "ended at once";
    roundAward({3001});
    EXPECT_TRUE(wnd->rows().empty()) << "a round after the closing is dropped";

    // The acceptance is sent alone, without sweepAccepted and its openStage, so it must bring the
    // closed window back by itself. Three awards came before it, yet the next row is Round 1
    // again: the numbering restarts with each sweep.
    protocol::Channel2U_AutoFightBattle answer;
    answer.set_nret(0);
    answer.set_nbattleid(101);
    answer.set_ncount(1);
    receive(4187, answer);
    EXPECT_TRUE(wnd->visible());
    roundAward({3001});
    ASSERT_EQ(wnd->rows().size(), 1u);
    EXPECT_EQ(text(wnd->rows()[0], "_txtTitle"), "Battle: Round 1");
}

} // namespace
} // namespace campaigntest
