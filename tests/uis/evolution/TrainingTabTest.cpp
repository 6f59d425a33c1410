// The training pane in the whole client, over the sample training and VIP tables: what a card
// shows in each slot state, the prices and the estimate, what its buttons ask for by the action
// they hold, and the countdown that asks the server once to end each training whose time is up.
#include "commands/service/cs/evolution/EvolutionClient.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/evolution/TabTrainingMediator.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "protocol/evolution.pb.h"
#include "support/ChildPath.h"
#include "uis/common/SwfHelper.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "uis/evolution/TabTraining.h"
#include "uis/evolution/TrainingItem.h"
#include "uis/evolution/Trainings.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evolutiontest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::TrainingItem;
using Events = std::vector<std::string>;

// Both start from 8 plus half the level, times the minutes. At level 21 for 8 hours the silver is
// 18.5 x 480 = 8880, then times 1 + rate; the estimate halves 21 to 10, gives 18 x 480 = 8640 and
// ignores the rate. The silver loses its fraction at the end: 8.5 x 60 x 1.05 = 535.5 gives 535.
TEST(TrainingPrices, SilverKeepsTheHalfLevelWhileTheEstimateCutsIt) {
    struct Case {
        std::int32_t level;
        std::int32_t hours;
        double rate;
        std::int32_t silver;
        std::int32_t estimate;
    };
    for (const Case c : {Case{21, 8, 0, 8880, 8640}, Case{21, 8, 0.25, 11100, 8640}, Case{20, 8, 0, 8640, 8640},
                         Case{1, 1, 0.05, 535, 480}, Case{12, 24, 0.5, 30240, 20160}}) {
        EXPECT_EQ(TrainingItem::silverPrice(c.level, c.hours, c.rate), c.silver) << c.level << " " << c.hours;
        EXPECT_EQ(vexar::TabTrainingMediator::expectedExp(c.level, c.hours), c.estimate) << c.level << " " << c.hours;
    }
}

// The seconds are divided by 180 and rounded up: 181 s cost 2, 180 s cost 1 and even 0.4 s cost 1.
// Nothing left, or a time already past, costs 0 and not a negative price.
TEST(TrainingPrices, AnEarlyEndCostsOneGoldForEachStartedThreeMinutes) {
    struct Case {
        double left;
        std::int32_t gold;
    };
    for (const Case c : {Case{3600, 20}, Case{181, 2}, Case{180, 1}, Case{0.4, 1}, Case{0, 0}, Case{-30, 0}}) {
        EXPECT_EQ(TrainingItem::earlyEndPrice(c.left), c.gold) << c.left << " s left";
    }
}

// Six slots give three pages of two cards. The cards are reached by their place on the page shown,
// the slots by their index in the model, and the two agree on the first page only.
class TrainingTabTest : public EvolutionClient {
protected:
    void SetUp() override {
        // The base has to run first, as the player and the model filled below come from it.
        EvolutionClient::SetUp();
        player->level = 21;
        // The highest level the VIP cases below use, at which all four modes are open; a test
        // about locked modes lowers it itself.
        player->vipLevel = 3;
        serverTime(100000);
        for (std::int32_t index = 0; index < 6; ++index) {
            // Slots 0 and 1, the first page, are open and the other four locked. A test that needs
            // a mech or a running training puts its own slot in place of one of these.
            slot(index, index < 2);
        }
    }

    std::shared_ptr<vexar::TabTraining> tab() const {
        const auto chamber = vexar::cachedWindow<vexar::EvolutionChamberWnd>();
        return chamber ? findTab(chamber) : nullptr;
    }
    // Searches depth first and tests the object itself before its children. A null object fails
    // both casts and gives null, so the caller needs no check of its own.
    static std::shared_ptr<vexar::TabTraining> findTab(const std::shared_ptr<platform::DisplayObject>& object) {
        if (auto found = std::dynamic_pointer_cast<vexar::TabTraining>(object)) {
            return found;
        }
        if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
            for (const auto& child : container->children()) {
                if (auto found = findTab(child)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // k counts from 0 on the page shown: after one page turn card 0 belongs to slot 2. The cards
    // are fetched anew at each call, so a page turn or a refill is followed without further steps.
    TrainingItem& card(std::size_t k) const { return tab()->currentCards()->card(k); }
    std::shared_ptr<platform::DisplayObject> part(std::size_t k, const std::string& name) const {
        // The layout counts its cards from 1, so card 0 is item1.
        return testsupport::childAt(tab()->currentCards(), "spr_traning_grid.item" + std::to_string(k + 1) + "." + name);
    }
    std::string text(std::size_t k, const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(k, name));
        return field ? field->text() : "missing " + name;
    }
    bool visible(std::size_t k, const std::string& name) const {
        const auto object = part(k, name);
        return object && object->visible();
    }
    std::string caption(std::size_t k) const {
        // The caption is not a child of the card but part of the button's up skin, so it is looked
        // up there by name and not through part().
        const auto field = vexar::SwfHelper::getInstance().getTextFieldByName(card(k).btnFunc()->upSkin(), "txtname");
        return field ? field->text() : "no caption";
    }
    std::string price(std::size_t k, const char* figure) const { return text(k, std::string(figure) + ".txtnum"); }
    void tick(double now) {
        // As in the smelting tests, the clock moves first; an event raised before it would let the
        // cards count with the old second.
        serverTime(now);
        raise(EnumEventType::UPDATE_SERVER_TIME, now);
    }
    // Gives the slot and the gold flag of each end request: {0, 1} pays for an early end of slot
    // 0, {0, 0} reports that its time is up. A request of another kind is a failure, and a call
    // takes what was sent since the last one.
    std::vector<std::pair<std::int32_t, std::int32_t>> ends() {
        std::vector<std::pair<std::int32_t, std::int32_t>> asked;
        for (const auto& frame : sent()) {
            EXPECT_EQ(frame.id, 4177);
            const auto end = decoded<protocol::U2Channel_FinishTrain>(frame);
            asked.emplace_back(end.ntrainindex(), end.bgold());
        }
        return asked;
    }
};

TEST_F(TrainingTabTest, ALockedSlotOffersTheEarlyUnlockBelowItsLevelAndTheSilverUnlockFromIt) {
    struct Case {
        std::int32_t level;
        const char* caption;
        bool gold;
        const char* price;
        std::int32_t flag;
    };
    // Slot 1 opens at level 10, so the two cases are the last level below it and the first that
    // has it. The way of paying changes with the caption: 50 in gold with flag 1, then 5000 in
    // silver with flag 0.
    for (const Case c : {Case{9, "Diamond Unlock", true, "50", 1}, Case{10, "Unlock", false, "5000", 0}}) {
        player->level = c.level;
        // Changed before the chamber is opened, so the card is locked from its first filling. The
        // second case has to lock the slot again only if something opened it, but sets it
        // regardless.
        selfModel->vecTraining[1]->bOpen = false;
        openChamber(0);
        EXPECT_EQ(caption(1), c.caption) << "level " << c.level;
        EXPECT_EQ(visible(1, "spr_gold"), c.gold);
        EXPECT_EQ(visible(1, "spr_silver"), !c.gold);
        EXPECT_EQ(price(1, c.gold ? "spr_gold" : "spr_silver"), c.price);
        EXPECT_EQ(text(1, "txtlock"), "Reach Lv10 to unlock");
        EXPECT_TRUE(visible(1, "lock"));
        EXPECT_FALSE(card(1).btnMs()->visible()) << "a locked slot has no mech to choose";
        EXPECT_FALSE(visible(1, "txtinfo1"));

        tap(*card(1).btnFunc());
        const auto frames = sent();
        ASSERT_EQ(frames.size(), 1u) << "level " << c.level;
        EXPECT_EQ(frames[0].id, 4149);
        EXPECT_EQ(decoded<protocol::U2Channel_ActiveTrainIndex>(frames[0]).bflag(), c.flag);
    }
}

TEST_F(TrainingTabTest, AnOpenSlotWithoutTheTablesFourModesShowsLocked) {
    // Built by hand with an id and the open flag and no training rows. The card has to fall back
    // to its locked look, because an open card would read four modes that are not there.
    auto rowless = std::make_shared<vexar::TrainingVO>();
    rowless->id = 1;
    rowless->bOpen = true;
    selfModel->vecTraining[1] = rowless;
    openChamber(0);
    EXPECT_TRUE(visible(1, "lock"));
    EXPECT_FALSE(card(1).btnMs()->visible());
    EXPECT_EQ(caption(0), "Start") << "the slot beside it is as it was";
}

TEST_F(TrainingTabTest, TheModesAboveThePlayersVipLevelHideTheirTextsAndShowTheirBadges) {
    struct Case {
        std::int32_t vip;
        std::vector<bool> texts;
        std::vector<bool> badges;
    };
    // The sample VIP table opens mode 2 from VIP 1, mode 3 from VIP 2 and mode 4 from VIP 3.
    for (const Case& c : {Case{0, {true, false, false, false}, {true, true, true}},
                          Case{1, {true, true, false, false}, {false, true, true}},
                          Case{2, {true, true, true, false}, {false, false, true}},
                          Case{3, {true, true, true, true}, {false, false, false}}}) {
        player->vipLevel = c.vip;
        openChamber(0);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(visible(0, "txtinfo" + std::to_string(j + 1)), c.texts[j]) << "VIP " << c.vip << ", mode " << j + 1;
        }
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_EQ(visible(0, "vip" + std::to_string(j + 2)), c.badges[j]) << "VIP " << c.vip << ", mode " << j + 2;
        }
    }
    // The loop ended at VIP 3, so the text of mode 3 is on display here and not just filled in.
    EXPECT_EQ(text(0, "txtinfo3"), "8 Hour 150% Effect");
}

// A drag from 700 to 300 turns forward and one from 300 to 700 back. The page text and the slots'
// ids are both compared, since a counter could move while the cards stayed where they were.
TEST_F(TrainingTabTest, SwipesTurnThePagesWithinTheThreeAndARefillKeepsThePage) {
    openChamber(0);
    const auto page = [this] {
        const auto field =
            std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(tab(), "spr_training_frame_en.txtpage"));
        return field ? field->text() : std::string("no page text");
    };
    const auto shownSlots = [this] { return std::make_pair(card(0).slot()->id, card(1).slot()->id); };
    swipe(300, 700);
    EXPECT_EQ(page(), "1/3") << "nothing before the first page";
    swipe(700, 300);
    EXPECT_EQ(page(), "2/3");
    EXPECT_EQ(shownSlots(), std::make_pair(2, 3));
    raise(EnumEventType::UPDATE_TRAINING);
    EXPECT_EQ(page(), "2/3") << "a refill keeps the page";
    EXPECT_EQ(shownSlots(), std::make_pair(2, 3));
    // Two turns from page 2: the first reaches page 3, the second must change nothing. The single
    // turn back at the end then lands on page 2, which shows that the extra turn was not counted.
    swipe(700, 300);
    swipe(700, 300);
    EXPECT_EQ(page(), "3/3") << "nothing after the last page";
    EXPECT_EQ(shownSlots(), std::make_pair(4, 5));
    swipe(300, 700);
    EXPECT_EQ(shownSlots(), std::make_pair(2, 3));
}

TEST_F(TrainingTabTest, BothCardsLieInsideThePane) {
    openChamber(0);
    const auto frame = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        testsupport::childAt(tab(), "spr_training_frame_en"));
    ASSERT_TRUE(frame && frame->numChildren() > 0);
    // The frame's first child serves as the area of the pane. The frame's own bounds would not do,
    // as a container's bounds grow with its children and would include a card that hangs out.
    const platform::Rect pane = frame->getChildAt(0)->getBounds(nullptr);
    for (std::size_t k = 0; k < 2; ++k) {
        // A card's box is taken from the parent of its button. The null check turns a card without
        // a button into a failed assertion instead of a crash.
        const auto item = card(k).btnFunc() ? card(k).btnFunc()->parent() : nullptr;
        ASSERT_TRUE(item) << k;
        const platform::Rect box = item->getBounds(nullptr);
        EXPECT_GE(box.y, pane.y) << "card " << k;
        EXPECT_LE(box.bottom(), pane.bottom()) << "card " << k << " hangs below the pane";
        EXPECT_GE(box.x, pane.x) << "card " << k;
        EXPECT_LE(box.right(), pane.right()) << "card " << k;
    }
}

TEST_F(TrainingTabTest, AnIdleCardShowsItsMechAndTheSilverOfTheSelectedMode) {
    // The first number is the mech's dbid, which the start request sends, and the second the one
    // its name shows, "Mech 9".
    const auto chosen = pair(106, 9);
    chosen->vexar->exp = 40;
    chosen->vexar->maxExp = 100;
    slot(0, true, chosen);
    openChamber(0);

    EXPECT_EQ(caption(0), "Start");
    EXPECT_EQ(text(0, "txttime"), "Lv: 3");
    EXPECT_EQ(text(0, "txtms"), "Exp: 40/100");
    // The 18.5 comes from the player's level 21, 8 + 10.5, and not from the "Lv: 3" on the card,
    // which would give 9.5 x 60 = 570.
    EXPECT_EQ(price(0, "spr_silver"), "1110") << "18.5 x 60 for the hour of mode 1";
    EXPECT_FALSE(visible(0, "spr_gold"));
    // The bar counts from 0, so index 2 is mode 3. The price has to follow the choice at once,
    // without a tick or a refill.
    card(0).modeBar()->setSelectedIndex(2);
    EXPECT_EQ(price(0, "spr_silver"), "11100") << "18.5 x 480 x 1.25 for mode 3";

    // Slot 1 is open but holds no mech: the button is the same, while the texts ask for a mech and
    // show a zero time.
    EXPECT_EQ(caption(1), "Start");
    EXPECT_EQ(text(1, "txtms"), "Please select Vexar");
    EXPECT_EQ(text(1, "txttime"), "00:00:00");
    const auto page = std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(tab(), "spr_training_frame_en.txtpage"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), "1/3");
}

TEST_F(TrainingTabTest, ATrainingCardCountsDownAndPricesTheEarlyEnd) {
    const auto trainee = pair(106, 9);
    trainee->trainingMode = 2;
    // 3725.6 s are 1 h, 2 min and 5.6 s; the fraction is cut, which gives 01:02:05.
    slot(0, true, trainee, 100000 + 3725.6);
    openChamber(0);

    EXPECT_EQ(caption(0), "Clear CD");
    EXPECT_EQ(text(0, "txtms"), "Mech 9 in Training");
    EXPECT_EQ(text(0, "txttime"), "01:02:05");
    EXPECT_EQ(price(0, "spr_gold"), "160") << "the mode's gold until the first tick";
    EXPECT_EQ(card(0).selectedMode(), 2);
    EXPECT_FALSE(card(0).modeBar()->touchable());

    // Leaves 181 s, one more than a single step of 180, so the price becomes 2. Before this tick
    // the card still shows the mode's 160, not the 21 that 3725.6 s would cost.
    tick(100000 + 3725.6 - 181);
    EXPECT_EQ(text(0, "txttime"), "00:03:01");
    EXPECT_EQ(price(0, "spr_gold"), "2");
    EXPECT_TRUE(ends().empty());
}

TEST_F(TrainingTabTest, StartAsksForAMechAndConfirmsAnExperienceBeyondThePlayersLevel) {
    openChamber(0);
    tap(*card(0).btnFunc());
    EXPECT_EQ(alerts().back(), GlobalString::VEXAR_ADD);
    EXPECT_TRUE(sent().empty());

    slot(0, true, pair(106, 9));
    // The slot was replaced in the model alone; this event makes the card fill itself again and
    // pick up the mech.
    raise(EnumEventType::UPDATE_TRAINING);
    // Index 1 on the bar has to go out as mode 2, while the slot's index is sent as it is, from 0.
    card(0).modeBar()->setSelectedIndex(1);
    tap(*card(0).btnFunc());
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4151);
    const auto start = decoded<protocol::U2Channel_TrainVexar>(frames[0]);
    EXPECT_EQ(start.ntrainmode(), 2);
    EXPECT_EQ(start.ntrainindex(), 0);
    EXPECT_EQ(start.ntrainvexardbid(), 106);

    // With the player at level 3 the estimate for one hour is (8 + 1) x 60 = 540. At level 21 the
    // same button sent its request without a question; now the request waits for the OK.
    player->level = 3;
    raise(EnumEventType::UPDATE_TRAINING);
    tap(*card(0).btnFunc());
    EXPECT_EQ(alerts().back(), GlobalString::EXP_FULL_2) << "450 + 540 reaches level 4 at quality A";
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(confirmLast());
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(TrainingTabTest, TheMechButtonViewsATrainingMechAndOtherwiseOpensThePicker) {
    slot(0, true, pair(106, 9), 200000);
    openChamber(0);
    events();

    tap(*card(0).btnMs());
    EXPECT_EQ(events(), (Events{"SHOW_VIEWMS"}));
    // The view opened by the first tap lies above the chamber and would take the next tap instead
    // of card 1.
    client.closeWindowsAbove(vexar::cachedWindow<vexar::EvolutionChamberWnd>());
    tap(*card(1).btnMs());
    EXPECT_EQ(events(), (Events{"NEXT_GUIDE", "LOADGROUP"}));
    EXPECT_EQ(loads().back(), "gnakugroup SHOW_ALLMS");
}

TEST_F(TrainingTabTest, ClearCdIsConfirmedAndThenPaidFor) {
    slot(0, true, pair(106, 9), 200000);
    openChamber(0);
    events();

    tap(*card(0).btnFunc());
    EXPECT_EQ(alerts().back(), GlobalString::TRAINING_CLEAR);
    EXPECT_TRUE(sent().empty()) << "nothing before OK";
    ASSERT_TRUE(confirmLast());
    // One request for slot 0 with the gold flag set, which tells it apart from the free end of a
    // training whose time is up.
    EXPECT_EQ(ends(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 1}}));
    EXPECT_EQ(events(), (Events{"SHOW_ALERT", "SHOW_WAIT"}));
}

TEST_F(TrainingTabTest, AnEndedTrainingIsAskedToEndOncePerFillingUntilTheServerEndsIt) {
    slot(0, true, pair(106, 9), 100500);
    slot(1, true, pair(107, 10), 100400);
    openChamber(0);
    sent();

    // Between the two ends: slot 1 is over since 100400, slot 0 runs until 100500, so one request
    // is due.
    tick(100450);
    EXPECT_EQ(ends(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
    tick(100600);
    EXPECT_EQ(ends(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}})) << "slot 1 is not asked again";
    EXPECT_TRUE(selfModel->vecTraining[0]->isTraining()) << "only the answer ends it";

    protocol::Channel2U_FinishTrain refused;
    refused.set_nret(5);
    refused.set_ntrainindex(0);
    receive(4178, refused);
    // A refusal does not clear the mark that slot 0 was asked for. Without that mark each tick
    // would send the request again for as long as the server refused it.
    tick(100601);
    tick(100602);
    EXPECT_TRUE(ends().empty()) << "never every second";

    // A refill drops the marks of both cards. Both trainings are still over and unanswered, so the
    // next tick asks for both, in the order of the slots.
    raise(EnumEventType::UPDATE_TRAINING);
    tick(100603);
    EXPECT_EQ(ends(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 0}})) << "a new filling asks again";

    protocol::Channel2U_FinishTrain ended;
    ended.set_nret(0);
    ended.set_ntrainindex(0);
    receive(4178, ended);
    EXPECT_FALSE(selfModel->vecTraining[0]->isTraining());
    EXPECT_EQ(caption(0), "Start") << "the pair stays, ready to train again";
    // The level text in place of a countdown shows that the slot still has its mech; an empty one
    // would read 00:00:00.
    EXPECT_EQ(text(0, "txttime"), "Lv: 3");
}

} // namespace
} // namespace evolutiontest
