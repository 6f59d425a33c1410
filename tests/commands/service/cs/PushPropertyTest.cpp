// Random but well-formed money, player-data and day-change pushes, extreme numbers included,
// against a player with mechs of every quality, troops and daily counters: after each push the
// invariants of the player's lists and counters hold and the events match what changed.
#include "PushTest.h"
#include "configs/ShopConfig.h"
#include "configs/VexarExpConfig.h"
#include "models/DailyBattleModel.h"
#include "models/FightModel.h"
#include "models/HonorShopModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/num/Number.h"
#include "protocol/player.pb.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace pushtest {
namespace {

using Events = std::vector<std::string>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Each push helper draws a message, notes the state it may change, sends the push and compares the
// result with a small model of the expected outcome. Nothing is reset between steps, so later
// pushes act on whatever the earlier ones left behind, extreme numbers included.
class PushPropertyTest : public PushTest {
protected:
    // pick() may be used here because m_random is initialised before the constructor body runs.
    PushPropertyTest() {
        for (std::uint32_t i = 0; i < 12; ++i) {
            auto mech = std::make_shared<vexar::VexarVO>();
            mech->dbID = i + 1;
            mech->kind = 1;
            // Runs through 0 to 6. Qualities 0 and 6 lie outside the 1 to 5 that checkMechs looks
            // up, so mechs without an experience column go through the pushes too.
            mech->quality = i % 7;
            // The experience table ends at level 5, so a mech can also start one level past it.
            mech->level = pick(1, 6);
            // Mechs 0, 4 and 8 hold the largest possible total, which exceeds each threshold in
            // the table.
            mech->allLevelExp = i % 4 == 0 ? kMax : pick(0, 150);
            // Brings exp in line with the random level and total. checkMechs expects that split
            // after each player-data push, even for a mech whose level the push leaves alone.
            mech->updateLevelExp(*container().find<vexar::VexarExpConfig>());
            player->vexarVec.push_back(mech);
            auto slot = std::make_shared<vexar::VexarWithPilotVO>();
            slot->dbID = 100 + i;
            slot->vexar = mech;
            slot->vexarDBID = mech->dbID;
            // The first nine mechs take main positions 1 to 9, the last three help positions 1 to
            // 3: i = 9 gives 9 - 8 = 1.
            slot->troopID = i < 9 ? vexar::VexarWithPilotVO::MAIN_TROOP : vexar::VexarWithPilotVO::HELP_TROOP;
            slot->pos = static_cast<std::int32_t>(i < 9 ? i + 1 : i - 8);
            player->vexarWithPilotVec.push_back(slot);
            player->placeInTroop(slot);
        }
        // Entries alternate between a daily limit of 3 and a total limit of 5, so the day change
        // meets both kinds and dayChange() can tell them apart by hasDailyLimit().
        for (int i = 0; i < 4; ++i) {
            auto entry = std::make_shared<vexar::HonorShopVO>();
            entry->dailyTime = i % 2 == 0 ? 3 : 0;
            entry->totalTime = i % 2 == 0 ? 0 : 5;
            honorShopModel->data.push_back(entry);
        }
        // Each counter needs an object, as shuffleDailyState() writes through all of these
        // pointers without a null check.
        for (auto& counter : dailyBattleModel->dailyBattleData) {
            counter = std::make_shared<vexar::DailyBattleDataVO>();
        }
    }

    // Both ends are included, and low must not be above high. Each call advances the shared
    // generator, so adding or removing one changes all later draws of the run.
    std::int32_t pick(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(m_random);
    }
    // Mostly everyday values, sometimes the ends of the range.
    std::int32_t amount() {
        // Of ten equally likely draws, one gives the minimum, one the maximum and one a number
        // from the full range. The other seven stay between -50 and 5000.
        switch (pick(0, 9)) {
        case 0:
            return kMin;
        case 1:
            return kMax;
        case 2:
            return pick(kMin, kMax);
        default:
            return pick(-50, 5000);
        }
    }

    // Gives the day change something to reset. Without fresh values before each one, the counters
    // would mostly be zero already and the checks would pass without proving anything.
    void shuffleDailyState() {
        for (const auto& entry : honorShopModel->data) {
            entry->buycount = pick(0, 5);
        }
        for (const auto& row : shopConfig->vec()) {
            row->buycount = pick(0, 5);
        }
        for (const auto& counter : dailyBattleModel->dailyBattleData) {
            counter->nremaincount = pick(-3, 9);
        }
        selfModel->arrAwardedGift.clear();
        for (int i = pick(0, 6); i > 0; --i) {
            // Ids 121 and 122 are the daily red packets of the fixture's table, 101 is its daily
            // pay gift and 7 is in neither list. Drawing up to six of them produces duplicates as
            // well.
            const std::int32_t ids[] = {101, 121, 122, 7};
            selfModel->arrAwardedGift.push_back(ids[pick(0, 3)]);
        }
        // Three draws in four stay within 0 to 60, so that day 60, the one with its own rule,
        // comes up now and then. The rest may be extreme.
        player->signupday = pick(0, 3) == 0 ? amount() : pick(0, 60);
        // Goes past the VIP table, which covers 0 to 5, on both sides.
        player->vipLevel = pick(-1, 7);
        selfModel->collectVO->count = pick(0, 9);
        selfModel->chatCount = pick(0, 99);
    }

    // Must hold after each kind of push. Slots and mechs were added pairwise, so index i has to
    // name the same pair in both lists.
    void checkLists() {
        ASSERT_EQ(player->vexarVec.size(), 12u);
        ASSERT_EQ(player->vexarWithPilotVec.size(), 12u);
        for (std::size_t i = 0; i < player->vexarWithPilotVec.size(); ++i) {
            const auto& slot = player->vexarWithPilotVec[i];
            ASSERT_EQ(slot->vexar, player->vexarVec[i]) << "no push moves a mech";
            ASSERT_EQ(player->getTroopSlot(slot->troopID, slot->pos), slot) << "no push moves a troop";
        }
        ASSERT_GE(player->troopVec3ActivePos, 0);
        ASSERT_LE(player->troopVec3ActivePos, 7);
    }

    // levelsBefore has to be collected before the push and in the order of vexarVec, since the two
    // are matched by index.
    void checkMechs(const std::vector<std::int32_t>& levelsBefore) {
        const auto& exps = *container().find<vexar::VexarExpConfig>();
        for (std::size_t i = 0; i < player->vexarVec.size(); ++i) {
            const auto& mech = *player->vexarVec[i];
            ASSERT_GE(mech.level, levelsBefore[i]) << "a mech never loses a level";
            // A mech at level 2 may climb several steps but not past 5. One at 5 may reach 6,
            // because the bound is then 5 + 1.
            ASSERT_LE(mech.level, std::max(levelsBefore[i] + 1, 5))
                << "no level beyond the table but the first";
            // The column is found at quality - 1, so quality 0 would index before the start of
            // vecExp.
            if (mech.quality >= 1 && mech.quality <= 5) {
                // With the first quality, a level 4 mech holding 65 in total has used up 60 to get
                // there, so exp must be 5.
                const double reached = exps.getMaxExp(mech.level - 1)->vecExp[mech.quality - 1];
                ASSERT_EQ(mech.exp, platform::num::toInt32(mech.allLevelExp - reached))
                    << "the split follows the level";
            }
        }
    }

    void moneyPush() {
        protocol::Channel2U_UserCoin coins;
        // A quarter of the pushes repeat the current gold and, independently, a quarter the
        // current silver. Random amounts would seldom match, and the held-back case depends on
        // unchanged gold.
        coins.set_ngold(pick(0, 3) == 0 ? player->gold : amount());
        coins.set_nsilver(pick(0, 3) == 0 ? player->silver : amount());
        const std::int32_t gold = player->gold;
        const std::int32_t silver = player->silver;
        // Decided from the state before the push, because afterwards the player's gold equals the
        // message's gold in either case.
        const bool heldBack = fightModel->fightResult && coins.ngold() == gold;
        receive(4183, &coins);
        const Events events = takeEvents();
        if (heldBack) {
            ASSERT_EQ(player->gold, gold);
            ASSERT_EQ(player->silver, silver);
            ASSERT_TRUE(events.empty());
            return;
        }
        ASSERT_EQ(player->gold, coins.ngold());
        ASSERT_EQ(player->silver, coins.nsilver());
        // One toast for each currency that differs, so a push that changes nothing still raises
        // the single UPDATE_MONEY.
        const std::size_t toasts = (gold != coins.ngold() ? 1 : 0) + (silver != coins.nsilver() ? 1 : 0);
        ASSERT_EQ(events.size(), 1 + toasts);
        ASSERT_EQ(events.front(), "UPDATE_MONEY");
    }

    void playerDataPush() {
        protocol::Channel2U_UserData data;
        data.set_nlevel(pick(0, 5) == 0 ? amount() : pick(0, 70));
        data.set_nexp(amount());
        data.set_nfriendpoint(amount());
        data.set_nyueli(pick(0, 1) == 0 ? player->yueli : amount());
        data.set_nhoner(amount());
        // The title table has only ids 1 and 2, so -1, 0 and 3 test the lookup of a missing title.
        data.set_ntitle(pick(-1, 3));
        data.set_nstar(amount());
        data.set_nprestige(amount());
        const std::int32_t level = player->level;
        const std::int32_t yueli = player->yueli;
        std::vector<std::int32_t> levelsBefore;
        for (const auto& mech : player->vexarVec) {
            levelsBefore.push_back(mech->level);
        }
        const bool heldBack = fightModel->fightResult != nullptr;
        receive(4263, &data);
        const Events events = takeEvents();
        // These checks stand before the heldBack return because stars, prestige and the mech rules
        // apply whether or not a fight result is shown.
        ASSERT_EQ(player->star, data.nstar());
        ASSERT_EQ(player->prestige, data.nprestige());
        checkMechs(levelsBefore);
        if (heldBack) {
            ASSERT_EQ(player->level, level);
            ASSERT_EQ(player->yueli, yueli);
            ASSERT_TRUE(events.empty());
            return;
        }
        ASSERT_EQ(player->level, data.nlevel());
        ASSERT_EQ(player->yueli, data.nyueli());
        // Serves as a count and as an index: with a knowledge toast in front, UPDATE_SELFINFO is
        // event 1, otherwise event 0.
        const std::size_t toast = yueli != data.nyueli() ? 1 : 0;
        // A rise in level adds three events: the level-up window, the battle update and the mech
        // list update. An equal or lower level adds none.
        const std::size_t levelUp = data.nlevel() > level ? 3 : 0;
        ASSERT_EQ(events.size(), toast + 1 + levelUp);
        ASSERT_EQ(events[toast], "UPDATE_SELFINFO");
        if (levelUp != 0) {
            ASSERT_EQ(events[toast + 1], "SHOW_VIEWUPGRADE " + std::to_string(level));
        }
    }

    void dayChange() {
        shuffleDailyState();
        const auto awardedBefore = selfModel->arrAwardedGift;
        const std::int32_t day = player->signupday;
        // The numbers are copied, not the shared pointers, which would show the new values after
        // the push.
        const std::vector<std::int32_t> triesBefore = {dailyBattleModel->dailyBattleData[0]->nremaincount,
                                                       dailyBattleModel->dailyBattleData[1]->nremaincount};
        receive(4264);
        ASSERT_EQ(takeEvents(), (Events{"UPDATE_COLLECT", "UPDATE_BATTLE", "UPDATE_HONORSHOP",
                                        "UPDATE_MARKET", "UPDATE_CHAT", "UPDATE_DAY", "UPDATE_DAILYBATTLE"}));
        ASSERT_EQ(selfModel->collectVO->count, 0);
        ASSERT_EQ(selfModel->chatCount, 0);
        ASSERT_EQ(player->daypay, 0);
        ASSERT_EQ(player->ncasinocount, 0);
        ASSERT_FALSE(player->bsignup);
        // Day 60 goes back to 31 and other days move on by one. Adding 1.0 makes the sum a double,
        // so the largest int does not overflow before the conversion.
        ASSERT_EQ(player->signupday, day == 60 ? 31 : platform::num::toInt32(day + 1.0));
        auto expected = awardedBefore;
        // Only the first occurrence of each packet id is removed: 121, 7, 121 becomes 7, 121. All
        // other gifts keep their place and order.
        for (const std::int32_t packet : {121, 122}) {
            if (const auto found = std::find(expected.begin(), expected.end(), packet);
                found != expected.end()) {
                expected.erase(found);
            }
        }
        ASSERT_EQ(selfModel->arrAwardedGift, expected);
        for (const auto& entry : honorShopModel->data) {
            if (entry->hasDailyLimit()) {
                ASSERT_EQ(entry->buycount, 0);
            }
        }
        ASSERT_EQ(shopConfig->vec()[0]->buycount, 0);
        // A known VIP level sets the tries to 2 plus the level, so level 3 gives 5. For a level
        // outside the table the counters must keep their earlier values.
        const bool knownVip = player->vipLevel >= 0 && player->vipLevel <= 5;
        for (std::size_t i = 0; i < triesBefore.size(); ++i) {
            ASSERT_EQ(dailyBattleModel->dailyBattleData[i]->nremaincount,
                      knownVip ? 2 + player->vipLevel : triesBefore[i]);
        }
    }

private:
    // The fixed seed repeats the same pushes on every run with the same standard library, so a
    // failing step number can be reached again. Another library may draw different numbers, as the
    // distribution's algorithm is not standardised.
    std::mt19937 m_random{20240611};
};

TEST_F(PushPropertyTest, ListsAndCountersStayConsistentUnderRandomPushes) {
    testsupport::LogCapture log;
    for (int step = 0; step < 3000; ++step) {
        // About one step in five runs with a fight result shown. It is set anew each time, so the
        // state never leaks into the next step.
        fightModel->fightResult = pick(0, 4) == 0 ? std::make_shared<vexar::FightResultVO>() : nullptr;
        switch (pick(0, 2)) {
        case 0:
            // An ASSERT inside a helper only leaves that helper. The wrapper carries the failure
            // up and ends the loop at the first broken step, before later pushes bury the cause.
            ASSERT_NO_FATAL_FAILURE(moneyPush()) << "step " << step;
            break;
        case 1:
            ASSERT_NO_FATAL_FAILURE(playerDataPush()) << "step " << step;
            break;
        default:
            ASSERT_NO_FATAL_FAILURE(dayChange()) << "step " << step;
            break;
        }
        ASSERT_NO_FATAL_FAILURE(checkLists()) << "step " << step;
    }
}

} // namespace
} // namespace pushtest
