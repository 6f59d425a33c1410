// The combat-power effect: shown only for a rise, the number rolling from the old power to the
// new one digit by digit from the right, and the effect leaving its layer when it is done.
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "platform/display/MovieClip.h"
#include "support/client/CityHarness.h"
#include "uis/city/NumberEff.h"
#include "uis/city/ZhanliEffect.h"
#include "uis/common/NumberBlue.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

// Plays the combat-power effect on a hand-driven clock and reads the state of its clip, its digits
// and its glitters. A run starts with the old number; a tick of a 500 ms timer puts up the new one
// with a glitter on each digit, the glitters go out every 200 ms, and then the closing animation
// ends with the effect leaving its layer. The same instance is used again for later runs, so tests
// also check that nothing of an earlier number remains.
class ZhanliEffectTest : public testing::Test {
protected:
    ZhanliEffectTest() : effect(std::make_shared<ZhanliEffect>(harness.windows.timers)) {
        // Cached under this key so that the SHOW_ZHANLIEFFECT handler shows this instance, the one
        // the tests watch.
        GlobalVar::g_Views["ZhanliEffect"] = effect;
    }

    // The digits the row shows now, from the left.
    std::string digits() const {
        std::string shown;
        const auto& row = *effect->number()->row();
        for (int index = 0; index < row.box()->numChildren(); ++index) {
            // The glitters share the box with the digits and are told apart by name; counting them
            // would add false digits.
            if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(row.box()->getChildAt(index));
                clip && clip->name() != "mc_blue_num_eff") {
                // A digit clip's frame number is its digit, so frame 7 reads as '7'.
                shown += static_cast<char>('0' + clip->currentFrame());
            }
        }
        return shown;
    }
    bool onItsLayer() const { return effect->parent() == harness.windows.viewManager->layer(TQViewManager::SYSINFO_LAYER).get(); }

    citytest::CityHarness harness;
    std::shared_ptr<ZhanliEffect> effect;
};

TEST_F(ZhanliEffectTest, NoRiseShowsNothing) {
    // The player's troop is empty: its power is 0.
    harness.dispatcher().dispatch(EnumEventType::SHOW_ZHANLIEFFECT, 0);
    // The event carries the old power. From 4800 down to the present 0 is a fall, and 0 to 0 above
    // is no change.
    harness.dispatcher().dispatch(EnumEventType::SHOW_ZHANLIEFFECT, 4800);
    EXPECT_FALSE(onItsLayer());
    harness.dispatcher().dispatch(EnumEventType::SHOW_ZHANLIEFFECT, -5);
    EXPECT_TRUE(onItsLayer()) << "0 is a rise from -5";
    EXPECT_FALSE(effect->touchable()) << "touches reach the windows below";
}

TEST_F(ZhanliEffectTest, TheNumberRollsUpAndSettlesFromTheRight) {
    harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    effect->setData(9950, 10120);
    EXPECT_EQ(digits(), "9950");
    harness.windows.advance(300);
    EXPECT_EQ(effect->clip()->currentFrame(), ZhanliEffect::HOLD_FRAME) << "the clip holds";
    // Brings the clock to 510 ms, just past the tick at 500 ms. The 10 ms stay as a margin for the
    // steps below.
    harness.windows.advance(210);
    EXPECT_EQ(digits(), "10120") << "one tick later";
    EXPECT_EQ(effect->number()->glittersShown(), 5u);
    // One glitter ends every 200 ms, at 700, 900, 1100 and 1300 ms; the checks come 10 ms after
    // each.
    for (std::size_t left = 4; left > 0; --left) {
        harness.windows.advance(200);
        EXPECT_EQ(effect->number()->glittersShown(), left);
    }
    // Now at 1710 ms: the fifth glitter ended at 1500 ms and the closing began.
    harness.windows.advance(400);
    EXPECT_EQ(effect->number()->glittersShown(), 0u);
    EXPECT_GE(effect->clip()->currentFrame(), ZhanliEffect::CLOSE_FRAME) << "the closing animation runs";
    harness.windows.advance(300);
    EXPECT_FALSE(onItsLayer());
    EXPECT_EQ(GlobalVar::g_Views.at("ZhanliEffect"), effect) << "it stays cached";
}

TEST_F(ZhanliEffectTest, ALaterSmallerNumberGlittersOnItsOwnDigitsOnly) {
    harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    effect->setData(9950, 10120);
    harness.windows.advance(2500);
    // The first run ended by taking the effect off its layer, so it has to be added again before
    // setData.
    harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    effect->setData(800, 950);
    EXPECT_EQ(digits(), "800");
    harness.windows.advance(510);
    EXPECT_EQ(digits(), "950");
    // Three digits, three glitters: the row still had five from the first run.
    EXPECT_EQ(effect->number()->glittersShown(), 3u);
}

TEST_F(ZhanliEffectTest, EightDigitsEndWithinTheSixTicksOfItsTimer) {
    harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    effect->setData(10'000'000, 12'345'678);
    EXPECT_GE(harness.windows.timers.check(ZhanliEffect::COMPLETE_TIMER), 0);
    // The last glitter ends at 500 + 8 * 200 = 2100 ms, so at 2000 ms the effect must still be
    // there. Six ticks of 500 ms are up at 3000 ms.
    harness.windows.advance(2000);
    EXPECT_TRUE(onItsLayer()) << "0.5 s and 8 x 200 ms before the closing";
    harness.windows.advance(1000);
    EXPECT_FALSE(onItsLayer());
}

// A troop's power past the 32-bit range wraps below 0: such a value has no digits of its own.
TEST_F(ZhanliEffectTest, APowerBelowZeroShowsAsZeroAndRisingToOnePlaysNoRoll) {
    struct Case {
        std::int32_t oldPower;
        std::int32_t newPower;
        const char* before;
        const char* after;
        std::size_t glitters;
        bool closing;
    };
    harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    // A complete run with five digits comes first, so leftovers of it would show up in the shorter
    // numbers below.
    effect->setData(9950, 10120);
    harness.windows.advance(3000);
    // From -20 to -5 both ends read 0 and the closing starts at once, while a rise to a real 0
    // glitters on its one digit. In the last row the difference is 2147484200, more than a 32-bit
    // integer holds, and the rise must still be played.
    for (const Case& c : std::vector<Case>{{-20, -5, "0", "0", 0, true},
                                           {-5, 0, "0", "0", 1, false},
                                           {-2147483000, 1200, "0", "1200", 4, false}}) {
        harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
        effect->setData(c.oldPower, c.newPower);
        EXPECT_EQ(digits(), c.before) << c.oldPower << " to " << c.newPower;
        harness.windows.advance(510);
        EXPECT_EQ(digits(), c.after) << c.oldPower << " to " << c.newPower;
        EXPECT_EQ(effect->number()->glittersShown(), c.glitters) << c.oldPower << " to " << c.newPower;
        EXPECT_EQ(effect->clip()->currentFrame() >= ZhanliEffect::CLOSE_FRAME, c.closing)
            << c.oldPower << " to " << c.newPower;
        harness.windows.advance(3000);
    }
}

TEST_F(ZhanliEffectTest, ASecondRiseRestartsFromItsOwnOldValue) {
    harness.windows.viewManager->addView(effect, TQViewManager::SYSINFO_LAYER);
    effect->setData(9950, 10120);
    harness.windows.advance(800);
    // At 800 ms the first run already shows 10120 and has lost one glitter, so setData has to
    // clear the other four and rewind the clip from its hold.
    effect->setData(10120, 10300);
    EXPECT_EQ(effect->clip()->currentFrame(), 0);
    EXPECT_EQ(digits(), "10120");
    EXPECT_EQ(effect->number()->glittersShown(), 0u);
    // The next tick of the shared 500 ms timer comes at 1 s.
    harness.windows.advance(250);
    EXPECT_EQ(digits(), "10300");
    EXPECT_EQ(effect->number()->glittersShown(), 5u);
}

} // namespace
} // namespace vexar
