// The battlefield grid: squares on every cell but the top and bottom of the front columns, the
// attack's cells lit above the dimmed rest, fades that take their length from the speed factor
// when they start, and a skip that leaves the squares as they stand.
#include "global/GlobalVar.h"
#include "models/vo/FightInfoVO.h"
#include "platform/display/MovieClip.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightHarness.h"
#include "views/fight/GridLayer.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

// Runs the grid through attacks, fade-backs and the mask on a hand-driven clock, and tells a
// square's state by its parent. Unlit squares are children of the dimmer and lit ones of the layer
// itself, so one fade of the dimmer's alpha darkens the rest and leaves the lit squares alone.
// Starting an attack moves its squares out and fades the dimmer down; the end of firing fades it
// up again, and the squares return when that fade is over. The child count of the dimmer therefore
// shows how many squares are unlit.
class GridLayerTest : public testing::Test {
protected:
    bool lit(bool own, std::int32_t pos) const { return grid->square(own, pos)->parent() == grid.get(); }

    // Has to come before the grid, whose initializer reads the harness's library.
    fighttest::FightHarness harness;
    std::shared_ptr<GridLayer> grid = std::make_shared<GridLayer>(*harness.swf);
};

TEST_F(GridLayerTest, SquaresStandOnTheCellsButTheFrontColumnsTopAndBottom) {
    for (std::int32_t pos = 1; pos <= 9; ++pos) {
        // Positions 1 and 3 have no square, which leaves 7 on each side and the 14 children
        // counted below.
        const bool hasSquare = pos != 1 && pos != 3;
        for (const bool own : {true, false}) {
            const auto square = grid->square(own, pos);
            // Compares presence in both directions, so a square on an excluded cell fails as well
            // as one that is lacking elsewhere.
            ASSERT_EQ(square != nullptr, hasSquare) << pos;
            if (square) {
                // Positions count from 1 and the tables from 0: position 5 is entry 4.
                const platform::Point cell = (own ? GridLayer::s_arrSelfPos : GridLayer::s_arrEnemuPos)[pos - 1];
                // The outer parentheses keep the comma inside the braces from splitting the
                // macro's arguments.
                EXPECT_EQ((platform::Point{square->x(), square->y()}), cell);
                EXPECT_EQ(square->parent(), grid->dimmer().get());
            }
        }
    }
    EXPECT_EQ(grid->dimmer()->numChildren(), 14);
    EXPECT_FALSE(grid->mask()->visible());
    EXPECT_EQ(GridLayer::s_arrEnemuPos[1].x - GridLayer::s_arrSelfPos[1].x, 284) << "the front columns' gap";
}

TEST_F(GridLayerTest, AnAttackLightsItsCellsOnBothSidesAndDimsTheRest) {
    const auto attacker = fighttest::FightHarness::unit(101, 5);
    // Three cells take part, but the target on position 1 has no square, so two squares leave the
    // dimmer: 14 - 2 = 12.
    const auto step = fighttest::FightHarness::step(attacker, true,
                                                    {fighttest::FightHarness::unit(102, 5),
                                                     fighttest::FightHarness::unit(102, 1)});
    grid->startAttack(*step);
    EXPECT_TRUE(lit(true, 5));
    EXPECT_TRUE(lit(false, 5)) << "the same position number on the other side";
    EXPECT_FALSE(lit(true, 2));
    EXPECT_EQ(grid->dimmer()->numChildren(), 12) << "position 1 has no square to light";
    harness.advance(500);
    EXPECT_NEAR(grid->dimmer()->alpha(), GridLayer::DIM_ALPHA, 1e-9);

    grid->fireEnd();
    // Halfway through the fade of 500 ms; the next step takes it to 510 ms, just past its end.
    harness.advance(250);
    EXPECT_TRUE(lit(true, 5)) << "until the fade-back ends";
    harness.advance(260);
    EXPECT_NEAR(grid->dimmer()->alpha(), 1, 1e-9);
    EXPECT_EQ(grid->dimmer()->numChildren(), 14);
}

TEST_F(GridLayerTest, TheNextAttackStartsFromFullBrightnessWithOnlyItsOwnCellsLit) {
    // An enemy attack: position 4 lights on the enemy's side and position 8 on the own side.
    grid->startAttack(*fighttest::FightHarness::step(fighttest::FightHarness::unit(101, 4), false,
                                                     {fighttest::FightHarness::unit(102, 8)}));
    // Interrupts the first fade before its 500 ms are over, and no end of firing comes in between.
    // The second start has to put the old squares back and reset the alpha by itself.
    harness.advance(300);
    grid->startAttack(*fighttest::FightHarness::step(fighttest::FightHarness::unit(101, 9), true,
                                                     {fighttest::FightHarness::unit(102, 6)}));
    EXPECT_DOUBLE_EQ(grid->dimmer()->alpha(), 1);
    EXPECT_FALSE(lit(false, 4));
    EXPECT_FALSE(lit(true, 8));
    EXPECT_TRUE(lit(true, 9));
    EXPECT_TRUE(lit(false, 6));
}

TEST_F(GridLayerTest, FadesTakeTheSpeedFactorOfTheirStart) {
    const auto step = fighttest::FightHarness::step(fighttest::FightHarness::unit(101, 5), true,
                                                    {fighttest::FightHarness::unit(102, 5)});
    grid->startAttack(*step);
    // Changed after the fade has started, so this fade must still take its full 500 ms. With the
    // new factor it would already be over at 250 ms.
    GlobalVar::g_speedFactor = 2;
    harness.advance(250);
    EXPECT_GT(grid->dimmer()->alpha(), 0.5) << "the running fade keeps its 0.5 s";
    // Brings the first fade to its end at 510 ms, so that the fade-back starts from the fully
    // dimmed state.
    harness.advance(260);
    grid->fireEnd();
    harness.advance(250);
    EXPECT_NEAR(grid->dimmer()->alpha(), 1, 1e-9) << "a fade made at double speed lasts 0.25 s";
}

TEST_F(GridLayerTest, ASkippedFightLeavesTheLitSquaresWhereTheyAre) {
    grid->startAttack(*fighttest::FightHarness::step(fighttest::FightHarness::unit(101, 5), true,
                                                     {fighttest::FightHarness::unit(102, 7)}));
    // Set before the fade-back begins. The alpha returns to 1 all the same, but the step that
    // hands the squares back to the dimmer is left out.
    grid->bSkip = true;
    grid->fireEnd();
    harness.advance(600);
    EXPECT_NEAR(grid->dimmer()->alpha(), 1, 1e-9) << "the fade still runs";
    EXPECT_TRUE(lit(true, 5));
    EXPECT_TRUE(lit(false, 7));
}

TEST_F(GridLayerTest, TheMaskCoversTheGridWhileASkillIsTriggered) {
    grid->showMask(true);
    EXPECT_TRUE(grid->mask()->visible());
    EXPECT_FALSE(grid->mask()->isPlaying()) << "only shown, never started";
    grid->showMask(false);
    EXPECT_FALSE(grid->mask()->visible());
}

} // namespace
} // namespace vexar
