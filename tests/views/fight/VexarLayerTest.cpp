// The troops on the battlefield: units on their cells in the draw order, the entry and its end,
// the dimming around an attack with the tidying after it, and the dizzy markers of a new round.
#include "global/GlobalVar.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/layout/LayoutLibrary.h"
#include "protocol/fight.pb.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightHarness.h"
#include "views/fight/GridLayer.h"
#include "views/fight/VexarLayer.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using fighttest::FightHarness;

// Places two troops of unit records on a layer and follows them through the entry, an attack's
// dimming, a new round and updates of their bars. The entry call is what creates the units, so
// tests that look at units make it first. The units then stand in one list for each side, at the
// index of their position minus one. Timed steps run on the harness clock, and the fixture counts
// the signal that ends the entry.
class VexarLayerTest : public testing::Test {
protected:
    // Fills the slots so that slot and position agree: slot 4 holds position 5. The listener
    // captures the fixture, so the count belongs to the running test.
    VexarLayerTest() {
        harness.windows.root->addChild(layer);
        layer->addSignalListener(VexarLayer::READY_FINISH, [this](const std::any&) { ++ready; });
        own[0] = FightHarness::unit(101, 1);
        own[4] = FightHarness::unit(102, 5);
        own[8] = FightHarness::unit(103, 9);
        enemy[1] = FightHarness::unit(103, 2);
        enemy[6] = FightHarness::unit(101, 7);
    }

    FightHarness harness;
    std::shared_ptr<VexarLayer> layer = std::make_shared<VexarLayer>(harness.swf);
    VexarLayer::Troop own;
    VexarLayer::Troop enemy;
    int ready = 0;
};

TEST_F(VexarLayerTest, UnitsStandOnTheirCellsInTheDrawOrder) {
    // Slot 1 now holds a record for position 4. The unit must end up at index 3, since the record
    // decides and not the slot.
    enemy[1] = FightHarness::unit(103, 4);
    layer->showReadyAnim(own, enemy);
    ASSERT_TRUE(layer->vecEnemy()[3]) << "placed by the record's position, not its slot";
    EXPECT_FALSE(layer->vecEnemy()[1]);
    EXPECT_EQ(layer->vecEnemy()[3]->x(), GridLayer::s_arrEnemuPos[3].x);
    EXPECT_EQ(layer->vecSelf()[8]->y(), GridLayer::s_arrSelfPos[8].y);
    const auto& box = layer->selfContainer();
    // Three records give three children; empty slots add nothing. Later children are drawn over
    // earlier ones, so a unit in a lower row covers one standing behind it.
    ASSERT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), layer->vecSelf()[0]) << "top row first";
    EXPECT_EQ(box->getChildAt(2), layer->vecSelf()[8]) << "bottom row last";
    EXPECT_EQ(layer->getChildIndex(layer->enemyContainer().get()), 1) << "the enemy over the own troop";
}

TEST_F(VexarLayerTest, TheEntrySlidesTheTroopsInAndEndsInIdle) {
    layer->showReadyAnim(own, enemy);
    // The troops come in from opposite sides, the own one from the left, and both containers rest
    // at x 0.
    EXPECT_DOUBLE_EQ(layer->selfContainer()->x(), -VexarLayer::ENTRY_OFFSET);
    EXPECT_DOUBLE_EQ(layer->enemyContainer()->x(), VexarLayer::ENTRY_OFFSET);
    EXPECT_DOUBLE_EQ(layer->selfContainer()->alpha(), 0);
    EXPECT_EQ(layer->vecSelf()[4]->action(), Vexar::FLY);
    // At 700 of 1000 ms the easing has carried the own troop past its resting place, and it has
    // yet to swing back.
    harness.advance(700);
    EXPECT_GT(layer->selfContainer()->x(), 0) << "the back easing overshoots";
    EXPECT_EQ(ready, 0);
    harness.advance(350);
    EXPECT_EQ(ready, 1);
    EXPECT_DOUBLE_EQ(layer->selfContainer()->x(), 0);
    EXPECT_EQ(layer->vecEnemy()[6]->action(), Vexar::IDLE);
}

TEST_F(VexarLayerTest, AtDoubleSpeedTheEntryTakesHalfASecond) {
    // Set before the entry starts: 1000 ms divided by 2 is 500 ms, and the 530 ms below leave a
    // little room.
    GlobalVar::g_speedFactor = 2;
    layer->showReadyAnim(own, enemy);
    harness.advance(530);
    EXPECT_EQ(ready, 1);
}

TEST_F(VexarLayerTest, ASkippedEntryLeavesTheUnitsInFlight) {
    layer->showReadyAnim(own, enemy);
    // Set while the troops are still sliding. The end of the entry then neither sends its signal
    // nor turns the units to idle.
    layer->bSkip = true;
    harness.advance(1200);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(layer->vecSelf()[0]->action(), Vexar::FLY);
}

TEST_F(VexarLayerTest, ADeadUnitIsDroppedAtTheEndOfTheNextBrightening) {
    layer->showReadyAnim(own, enemy);
    harness.advance(1100);
    // Keeps the unit alive after the layer has dropped it, so that its parent can still be
    // checked.
    const auto dead = layer->vecEnemy()[6];
    // Puts the unit in the state of a dead one: hidden and outside its troop's container. The
    // tidying has to clear its list entry and also take it off the root, while visible units stay
    // in their container.
    harness.windows.root->addChild(dead);
    dead->setVisible(false);
    layer->startAttack();
    harness.advance(500);
    EXPECT_NEAR(layer->enemyContainer()->alpha(), VexarLayer::DIM_ALPHA, 1e-9);
    layer->fireEnd();
    // The first step stops inside the 500 ms fade and the second passes it at 550 ms, which pins
    // the tidying to the fade's end.
    harness.advance(300);
    EXPECT_TRUE(layer->vecEnemy()[6]) << "kept until the fade ends";
    harness.advance(250);
    EXPECT_FALSE(layer->vecEnemy()[6]);
    EXPECT_EQ(dead->parent(), nullptr);
    EXPECT_EQ(layer->vecEnemy()[1]->parent(), layer->enemyContainer().get());
}

TEST_F(VexarLayerTest, ANewRoundShowsOnlyTheDizzyMarkersItsBuffsHold) {
    layer->showReadyAnim(own, enemy);
    // Gives an own unit a marker that no buffer of the new round mentions, so the new round has to
    // remove it.
    layer->vecSelf()[0]->updateBuffState({3});
    auto stunned = std::make_shared<protocol::msgBuffer>();
    // Side 77 differs from the 5 handed to the new round as the own side, so the buffer goes to
    // the enemy's unit on position 2, index 1.
    stunned->set_nside(77);
    stunned->set_npos(2);
    auto* buff = stunned->add_vbuffers();
    buff->set_nid(3);
    auto outside = std::make_shared<protocol::msgBuffer>(*stunned);
    // Beyond the nine cells; such a buffer has to be passed over without reaching into the list of
    // units.
    outside->set_npos(12);
    layer->newRound({stunned, outside}, 5);
    EXPECT_FALSE(layer->vecSelf()[0]->vertigo()->visible());
    EXPECT_TRUE(layer->vecEnemy()[1]->vertigo()->visible()) << "another player's side is the enemy";
}

TEST_F(VexarLayerTest, UnitInfoGoesToTheSideOfTheRecord) {
    layer->showReadyAnim(own, enemy);
    const auto bar = [this](bool ownSide, std::size_t index) {
        return (ownSide ? layer->vecSelf() : layer->vecEnemy())[index]->info()->getChildByName("hp");
    };
    const double full = bar(false, 6)->width();
    // A copy, so that changing the HP leaves the record held by the troop as it was.
    auto record = *enemy[6];
    record.currHP = 0;
    // The flags say whether the record is the attacker's and whether the attack is an own one. The
    // unit is on the own side when both are equal: false with true is an enemy, false with false
    // an own unit.
    layer->updateVexarInfo(record, false, true);
    EXPECT_DOUBLE_EQ(bar(false, 6)->clipRect()->x, full) << "a target of an own attack is an enemy";
    record = *own[4];
    // The clip's x is the part of the bar that is lost: at 75 HP it is half the width, and at 0 HP
    // above the whole of it.
    record.currHP = 75;
    layer->updateVexarInfo(record, false, false);
    EXPECT_DOUBLE_EQ(bar(true, 4)->clipRect()->x, full / 2) << "a target of an enemy attack is own";
}

TEST_F(VexarLayerTest, DoubleSpeedReachesTheSharedLibraries) {
    // The factor is set first and the call then passes it on to the libraries. The aura runs at
    // 60, twice the rate of the other two.
    GlobalVar::g_speedFactor = 2;
    layer->doubleSpeed(true);
    EXPECT_DOUBLE_EQ(layer->libraries().death->framesPerSecond(), 30);
    EXPECT_DOUBLE_EQ(layer->libraries().buff->framesPerSecond(), 30);
    EXPECT_DOUBLE_EQ(layer->libraries().aura->framesPerSecond(), 60);
}

} // namespace
} // namespace vexar
