// The fight's messages in the whole client, over the sample tables: the enemy preview, the
// stage's answer, the campaign award and the end of a replay, each arriving as bytes on the
// game-server connection or raised as the playback raises it, with what they change and raise.
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/battle.pb.h"
#include "protocol/fight.pb.h"
#include "services/ids/FightIds.h"
#include "support/client/FightMessages.h"
#include "uis/fight/FightLoseWnd.h"
#include "uis/fight/FightWinWnd.h"
#include "views/TQViewManager.h"
#include "support/client/GameServerMessages.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fighttest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalVar;

// The exact lists compared below hold only these names and leave out whatever else is raised, such
// as SHOW_ONE_ATTACK. The message at the end of this list appears in those expectations as "4115".
const std::vector<std::string> kHeard = {
    EnumEventType::REMOVE_WAIT.name(),      EnumEventType::REMOVE_FIGHT.name(),
    EnumEventType::ERROR_CODE.name(),       EnumEventType::LOADGROUP.name(),
    EnumEventType::UPDATE_FIGHTRESULT.name(), EnumEventType::UPDATE_BATTLE.name(),
    EnumEventType::NEXT_GUIDE.name(),       EnumEventType::SHOW_VIEWUPGRADE.name(),
    EnumEventType::UPDATE_SELFINFO.name(),  EnumEventType::START_ATTACK.name(),
    EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
};

class FightMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        // A fatal failure in the base SetUp would by itself only return from that call; the macro
        // stops this one too, before it uses a client that is not ready.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        fight = client.container()->find<vexar::FightModel>();
        battles = client.container()->find<vexar::BattleModel>();
        testsupport::placeOwnFighter(*player);
        // Stage 101 starts out passed, with two stars. Later tests build on this: two stars do not
        // allow a skip at VIP 0, and an award of one star must not lower the rating.
        protocol::Channel2U_AllBattle all;
        auto* stage = all.add_vbattleid();
        stage->set_nbattleid(101);
        stage->set_ebattlestate(vexar::EnumBattleState::battlestate_pass);
        stage->set_ncomment(2);
        stage->set_bfight(1);
        all.set_bfinished(1);
        receive(4110, all);
        // Reading the events also empties the record, so a bare call like this drops what came
        // before and the next comparison sees only what follows it.
        events();
    }

    // Only the flag varies. With 1 the opponent keeps the name sent, with 3 the name becomes BOSS.
    static protocol::Channel2U_PKEnemy preview(std::int32_t flag) {
        protocol::Channel2U_PKEnemy enemy;
        enemy.set_nflag(flag);
        enemy.set_nenemydbid(9001);
        enemy.set_strname("Raider");
        enemy.set_nlevel(7);
        enemy.set_npower(4321);
        // Only the first pair can be placed, and it lands at index 1 because positions count from
        // 1. The other two each break one rule, the position or the mech id.
        for (const auto& [pos, mech] : {std::pair{2, 101}, std::pair{12, 102}, std::pair{5, 999}}) {
            testsupport::addEnemyMech(*enemy.mutable_vvexars(), pos, mech);
        }
        auto* own = enemy.add_vselfvexars();
        own->set_npos(2);
        own->set_nhp(90);
        own->set_nsp(40);
        own->set_nmaxhp(120);
        return enemy;
    }
    // An enterResult of 0 admits the player; the refusal is tested with a non-zero one. A
    // fightResult of 0 is a win, 1 a loss and 2 a draw.
    static protocol::Channel2U_EnterBattle answer(std::int32_t enterResult, std::int32_t fightResult,
                                                  bool withFrames = true) {
        protocol::Channel2U_EnterBattle entered;
        entered.set_nenterret(enterResult);
        entered.set_nfightret(fightResult);
        entered.set_nbattleid(101);
        // The opening hit is the fight's single step. Without it the playback has nothing to show
        // and goes straight to its end.
        if (withFrames) {
            testsupport::addOpeningHit(*entered.mutable_vframes());
        }
        return entered;
    }
    // The stage's fight played to its end from its start, as the fight screen starts it: its one
    // step, then the end.
    void playToTheEnd() {
        // Back to the first step, so that the first dispatch plays the hit and the second, finding
        // no step left, ends the fight. An admitted entry with frames must have been received
        // before.
        fight->currFight = 0;
        auto& dispatcher = client.container()->dispatcher();
        dispatcher.dispatch(EnumEventType::SHOW_ONE_ATTACK);
        dispatcher.dispatch(EnumEventType::SHOW_ONE_ATTACK);
    }

    std::shared_ptr<vexar::FightModel> fight;
    std::shared_ptr<vexar::BattleModel> battles;
};

TEST_F(FightMessagesTest, ThePreviewBuildsTheOpponentAndTheOwnTroopsStart) {
    receive(4251, preview(1));
    ASSERT_TRUE(fight->enemyVO);
    EXPECT_EQ(fight->enemyVO->name, "Raider");
    EXPECT_EQ(fight->enemyVO->level, 7);
    EXPECT_EQ(fight->enemyVO->power, 4321);
    const auto& unit = fight->enemyVO->troopVec1[1];
    ASSERT_TRUE(unit && unit->vexar && unit->pilot);
    EXPECT_EQ(unit->vexar->id, 101u);
    EXPECT_EQ(unit->vexar->level, 3);
    EXPECT_EQ(unit->currHP, 200);
    EXPECT_EQ(unit->maxHP, 250);
    EXPECT_EQ(unit->pilot->id, 1101);
    EXPECT_EQ(std::count(fight->enemyVO->troopVec1.begin(), fight->enemyVO->troopVec1.end(), nullptr), 8)
        << "position 12 and mech 999 are left out";
    // The own units are matched by position as well: npos 2 updates troopVec1[1] of the player,
    // giving 90 of 120 HP and 40 SP.
    EXPECT_EQ(player->troopVec1[1]->currHP, 90);
    EXPECT_EQ(player->troopVec1[1]->currSP, 40);
    EXPECT_EQ(player->troopVec1[1]->maxHP, 120);

    receive(4251, preview(3));
    EXPECT_EQ(fight->enemyVO->name, "BOSS");
}

TEST_F(FightMessagesTest, ARefusedEntryTearsDownTheOldFightAndShowsItsError) {
    receive(4251, preview(0));
    // The refusal wins over the fight result of 0, which would otherwise mean a win: no result
    // object is kept, no LOADGROUP is raised and the stage's count stays at 1.
    receive(4113, answer(27, 0));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_FIGHT", "ERROR_CODE"}));
    EXPECT_FALSE(fight->fightResult);
    EXPECT_EQ(battles->getBattleInfoByID(101)->fightCount, 1);
}

TEST_F(FightMessagesTest, AWonEntrySetsTheFightUpAndLoadsIt) {
    receive(4251, preview(0));
    receive(4113, answer(0, 0));
    const auto raised = events();
    ASSERT_GE(raised.size(), 3u);
    // Only the first three are compared, which leaves room for more events after LOADGROUP. Their
    // order matters: the old fight is torn down before the new one loads.
    EXPECT_EQ(std::vector<std::string>(raised.begin(), raised.begin() + 3),
              (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_FIGHT", "LOADGROUP"}));
    const auto stage = battles->getBattleInfoByID(101);
    EXPECT_EQ(stage->fightCount, 2) << "a won fight counts";
    EXPECT_EQ(fight->currBattle, stage);
    EXPECT_FALSE(fight->bCanSkip) << "two stars at VIP 0";
    // The stage overrides the preview: level 7 gives way to the stage's own level and power 4321
    // to 0.
    EXPECT_EQ(fight->enemyVO->level, stage->level);
    EXPECT_EQ(fight->enemyVO->power, 0);
    ASSERT_TRUE(fight->fightResult);
    EXPECT_EQ(fight->fightResult->type, vexar::EnumFightType::TRANSCRIPT);
    ASSERT_EQ(fight->vecFight.size(), 1u);
    // The pointers are compared, so the step must act on the player's own unit and not on an equal
    // copy.
    EXPECT_EQ(fight->vecFight[0]->attacker, player->troopVec1[1]);

    // The next answer is a loss, so it tests the VIP rule and the uncounted defeat together: the
    // count stays at the 2 that the win left.
    player->vipLevel = 5;
    receive(4113, answer(0, 1));
    EXPECT_TRUE(fight->bCanSkip) << "VIP 5 skips any stage";
    EXPECT_EQ(stage->fightCount, 2) << "a lost fight does not count";
}

TEST_F(FightMessagesTest, TheFightScreensMusicIsTheStagesBackgroundLoopedAndFadedInOverTwoSeconds) {
    receive(4251, preview(0));
    receive(4113, answer(0, 0));
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_FIGHT);
    const std::string music = "fightbgmusic2";
    auto& output = client.soundOutput;
    ASSERT_TRUE(output.isPlaying(music)) << "stage 101 stands on background 2";
    EXPECT_EQ(output.volumes.at(music), 0);
    // Ten frames of 100 ms reach 1 s of the 2 s fade. The tolerance of 0.05 is the share one frame
    // adds, 100 / 2000.
    for (int frame = 0; frame < 10; ++frame) {
        client.runFrame(100);
    }
    EXPECT_NEAR(output.volumes.at(music), 0.5, 0.05) << "half way after 1 s";
    // Fifteen more frames take the clock to 2.5 s, past the end of the fade, where the volume must
    // hold at exactly 1.
    for (int frame = 0; frame < 15; ++frame) {
        client.runFrame(100);
    }
    EXPECT_EQ(output.volumes.at(music), 1);
}

TEST_F(FightMessagesTest, TheAwardFillsTheResultAndPassesTheStageWithItsBestStars) {
    receive(4251, preview(0));
    receive(4113, answer(0, 0));
    // Drops the events of the entry, so that the list compared after the award holds only the
    // award's own.
    events();
    protocol::Channel2U_BattleAward award;
    award.set_nbattleid(101);
    // One star, below the two the stage already has: the result takes this fight's 1 as its rank
    // while the stage keeps 2.
    award.set_ncomment(1);
    award.set_naddexp(300);
    award.set_naddyueli(12);
    award.set_naddsilver(800);
    // Four items go in and two come out. The repeated 3002 stays as two entries of 2 and is not
    // merged into one of 4.
    for (const std::int32_t id : {3002, 1500, 3002, 7000}) {
        auto* item = award.add_vfallitems();
        item->set_nitemid(id);
        item->set_nnum(2);
        item->set_nlevel(0);
    }
    receive(4116, award);
    const auto& result = *fight->fightResult;
    EXPECT_EQ(result.exp, 300);
    EXPECT_EQ(result.yueli, 12);
    EXPECT_EQ(result.silver, 800);
    EXPECT_EQ(result.rank, 1);
    ASSERT_TRUE(result.vecAward);
    ASSERT_EQ(result.vecAward->size(), 2u) << "the same item twice; a pilot and an id of no kind left out";
    EXPECT_EQ(result.vecAward->front().ldname, "Item3002");
    EXPECT_EQ(result.vecAward->front().count, 2);
    EXPECT_EQ(battles->getBattleInfoByID(101)->comment, 2) << "the better stars stay";
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_FIGHTRESULT", "UPDATE_BATTLE"}));

    // The same award again, now with no result to fill: the handler has to leave before raising
    // either update.
    fight->fightResult.reset();
    receive(4116, award);
    EXPECT_TRUE(events().empty()) << "no fight result: nothing is written";
}

TEST_F(FightMessagesTest, TheEndOfAWonReplayPassesTheStageAndAddsTheGainsWithOneLevelUp) {
    receive(4251, preview(0));
    receive(4113, answer(0, 0));
    // The gains are written straight into the result, since no award message arrives in this test
    // to fill it.
    fight->fightResult->exp = 5000;
    fight->fightResult->silver = 70;
    player->level = 3;
    player->currExp = 10;
    player->maxExp = 100;
    const std::int32_t silver = player->silver;
    events();
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_ONE_ATTACK);
    EXPECT_EQ(events(), (std::vector<std::string>{"START_ATTACK"}));
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_ONE_ATTACK);
    EXPECT_EQ(events(), (std::vector<std::string>{"4115", "NEXT_GUIDE", "SHOW_VIEWUPGRADE", "UPDATE_SELFINFO"}));
    EXPECT_EQ(player->level, 4) << "one level, whatever the gain";
    // 10 + 5000 reaches the need of 100, and 5010 - 100 leaves 4910. That is far more than the 250
    // level 4 spans, yet the surplus stays as experience instead of buying further levels.
    EXPECT_EQ(player->currExp, 4910);
    EXPECT_EQ(player->silver, silver + 70);
    EXPECT_EQ(fight->currBattle->state, vexar::EnumBattleState::battlestate_pass);
    EXPECT_TRUE(fight->currBattle->bFight);
}

TEST_F(FightMessagesTest, EachOutcomeOpensItsWindowAndOnlyAWinPassesTheStage) {
    struct Case {
        std::int32_t outcome;
        bool won;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.outcome);
        receive(4251, preview(0));
        receive(4113, answer(0, c.outcome));
        const auto stage = fight->currBattle;
        ASSERT_TRUE(stage);
        // SetUp left the stage passed, so it is put back to active and unfought. Otherwise a loss
        // that leaves the stage alone would look like a pass.
        stage->state = vexar::EnumBattleState::battlestate_active;
        stage->bFight = false;
        events();
        playToTheEnd();
        const auto view = client.viewManager();
        // Both windows are checked in each round, so an outcome that opened both or neither would
        // fail.
        EXPECT_EQ(view->getView<vexar::FightWinWnd>() != nullptr, c.won);
        EXPECT_EQ(view->getView<vexar::FightLoseWnd>() != nullptr, !c.won) << "a draw is shown as a defeat";
        const auto raised = events();
        EXPECT_EQ(std::ranges::count(raised, "NEXT_GUIDE"), c.won ? 1 : 0);
        EXPECT_EQ(stage->state, c.won ? vexar::EnumBattleState::battlestate_pass : vexar::EnumBattleState::battlestate_active);
        EXPECT_EQ(stage->bFight, c.won);
        // Clears the result window before the next round. A win window left from the first round
        // would fail the check of the second, which expects only the defeat.
        view->removeAll(vexar::TQViewManager::UI_LAYER, {.release = true});
    }
}

TEST_F(FightMessagesTest, ALevelIsEarnedWhenTheGainReachesTheNeedExactly) {
    struct Case {
        std::int32_t gain;
        std::int32_t level;
        std::int32_t exp;
        bool levelUp;
    };
    // Level 3 needs 200 (450 - 250 in the sample ladder); level 4 spans 250.
    for (const Case c : {Case{189, 3, 199, false}, Case{190, 4, 0, true}, Case{191, 4, 1, true}}) {
        SCOPED_TRACE(c.gain);
        receive(4251, preview(0));
        receive(4113, answer(0, 0));
        // Starting at 10 with a need of 200, a gain of 189 ends at 199 and earns nothing, 190
        // reaches 200 and leaves 0, and 191 leaves 1.
        player->level = 3;
        player->currExp = 10;
        player->maxExp = 200;
        // Set after the entry, because the admitted answer is what puts the result in place.
        fight->fightResult->exp = c.gain;
        events();
        playToTheEnd();
        EXPECT_EQ(player->level, c.level);
        EXPECT_EQ(player->currExp, c.exp);
        EXPECT_EQ(player->maxExp, c.levelUp ? 250 : 200);
        EXPECT_EQ(std::ranges::count(events(), "SHOW_VIEWUPGRADE"), c.levelUp ? 1 : 0);
        client.viewManager()->removeAll(vexar::TQViewManager::UI_LAYER, {.release = true});
    }
}

TEST_F(FightMessagesTest, AFightWithoutStepsEndsAtOnceInItsResultWindow) {
    receive(4251, preview(0));
    // With no frames, SHOW_FIGHT by itself has to bring the fight to its end; the test raises no
    // SHOW_ONE_ATTACK.
    receive(4113, answer(0, 0, false));
    ASSERT_FALSE(fight->bCanSkip) << "two stars at VIP 0: no skip would end it";
    events();
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_FIGHT);
    // START_ATTACK is missing because no step is played, and SHOW_VIEWUPGRADE because the test
    // gives the result no gain.
    EXPECT_EQ(events(), (std::vector<std::string>{"4115", "NEXT_GUIDE", "UPDATE_SELFINFO"}));
    EXPECT_NE(client.viewManager()->getView<vexar::FightWinWnd>(), nullptr);
    EXPECT_EQ(fight->currBattle->state, vexar::EnumBattleState::battlestate_pass);
}

TEST_F(FightMessagesTest, TheEndOfABossFightChangesNoCounter) {
    // The result is built by hand and no entry is received, so there is no step to play and a
    // single SHOW_ONE_ATTACK is already the end.
    fight->fightResult = std::make_shared<vexar::FightResultVO>(vexar::EnumFightType::BOSS);
    fight->fightResult->exp = 5000;
    const std::int32_t exp = player->currExp;
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_ONE_ATTACK);
    // The end is still reported with 4115, but NEXT_GUIDE is not raised and the 5000 in the result
    // must not reach the player's experience.
    EXPECT_EQ(events(), (std::vector<std::string>{"4115", "UPDATE_SELFINFO"}));
    EXPECT_EQ(player->currExp, exp);
}

// The client over a loader configuration that names no player-level table.
class FightWithoutLevelTableTest : public FightMessagesTest {
protected:
    void SetUp() override {
        // The table has to be cut out before the base SetUp runs, since that is where the client
        // comes up with this configuration.
        auto& config = client.loaderConfig;
        // The closing quote is part of the search text, so a longer table name with the same
        // beginning does not match.
        const std::string table = R"(<binary name="userlvconf")";
        const auto at = config.find(table);
        ASSERT_NE(at, std::string::npos);
        // Removes the whole element: the count runs from its first character to the end of the
        // next "/>", and the 2 is the length of that mark.
        config.erase(at, config.find("/>", at) + 2 - at);
        ASSERT_NO_FATAL_FAILURE(FightMessagesTest::SetUp());
    }
};

TEST_F(FightWithoutLevelTableTest, NoLevelIsEarnedWithoutTheLaddersRow) {
    receive(4251, preview(0));
    receive(4113, answer(0, 0));
    player->level = 3;
    player->currExp = 10;
    // With a need of 0, the total of 10 + 40 = 50 would pass a bare comparison, so the missing row
    // itself has to prevent the level.
    player->maxExp = 0;
    fight->fightResult->exp = 40;
    events();
    playToTheEnd();
    EXPECT_EQ(player->level, 3);
    EXPECT_EQ(player->currExp, 50) << "the gain is still added";
    // Reading empties the record, so the list is taken once and kept for both checks.
    const auto raised = events();
    EXPECT_EQ(std::ranges::count(raised, "SHOW_VIEWUPGRADE"), 0);
    EXPECT_EQ(raised.back(), "UPDATE_SELFINFO");
}

} // namespace
} // namespace fighttest
