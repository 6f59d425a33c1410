/*
 * Follows a short-lived text toast from the setData call that fills it to its return to the pool.
 * The fixture puts one toast on the system info layer, and small helpers dig out its clip, text
 * holder and text field. setData places the text and starts the clip from its first frame; after
 * the clip and a short delay the toast leaves the screen with its holder emptied. Another setData
 * before that moment starts the course over.
 */
#include "uis/common/SysInfoText.h"

#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

using testsupport::WindowHarness;

// The common layout's "mc_sysinfo" lasts 75 frames at 30 frames per second: long enough to read a
// line before it fades.
constexpr std::int64_t CLIP_MS = 2500;

class SysInfoTextTest : public testing::Test {
protected:
    SysInfoTextTest() { harness.viewManager->addView(toast, TQViewManager::SYSINFO_LAYER); }

    platform::MovieClip& clip() const {
        return *std::dynamic_pointer_cast<platform::MovieClip>(toast->getChildByName("mc_sysinfo"));
    }
    platform::Sprite& holder() const {
        return *std::dynamic_pointer_cast<platform::Sprite>(clip().getChildByName("txt"));
    }
    // Looks the field up afresh on each call, so it stays right whether setData reuses the field
    // or makes another. The cast gives null for any other kind of child.
    std::shared_ptr<platform::TextField> text() const {
        return std::dynamic_pointer_cast<platform::TextField>(holder().getChildAt(0));
    }
    bool onScreen() const { return toast->parent() != nullptr; }

    WindowHarness harness;
    std::shared_ptr<SysInfoText> toast = std::make_shared<SysInfoText>();
};

TEST_F(SysInfoTextTest, TheTextIsCentredAboveTheClipsAnchorAndTapsPassThrough) {
    toast->setData("Saved.");

    const auto shown = text();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text(), "Saved.");
    // The anchor is x 0, so a text 100 wide starts at -50 and ends at 50.
    EXPECT_DOUBLE_EQ(shown->x(), -shown->width() / 2);
    EXPECT_DOUBLE_EQ(shown->y(), -15);
    EXPECT_DOUBLE_EQ(shown->fontSize(), 24);
    EXPECT_EQ(shown->autoSize(), platform::TextAutoSize::Horizontal) << "grows sideways with its text";
    EXPECT_TRUE(holder().isFlattened());
    EXPECT_TRUE(clip().isPlaying());
    EXPECT_EQ(clip().currentFrame(), 0);
    EXPECT_FALSE(toast->touchable());
    EXPECT_EQ(harness.stage->hitTest({480, 320}), harness.stage) << "nothing of the toast is hit";
}

TEST_F(SysInfoTextTest, TheWhiteTextHasAnOutlineAndAGlowOverADarkBackingThatFitsIt) {
    using platform::TextFilter;
    const auto band = std::dynamic_pointer_cast<platform::Sprite>(clip().getChildByName("band"));
    ASSERT_TRUE(band);
    const auto backing = std::dynamic_pointer_cast<platform::Scale9Image>(band->getChildByName("bg"));
    ASSERT_TRUE(backing);
    const struct {
        const char* text;
        bool wide;
    } cases[] = {{"Saved.", false}, {"The mech has been sent to the evolution chamber for training.", true}};
    // The same toast takes both texts in turn, so the second pass also shows that the backing is
    // resized and the filters do not pile up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        toast->setData(c.text);
        const auto shown = text();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->colour(), 0xFFFFFFu);
        ASSERT_EQ(shown->filters().size(), 2u);
        EXPECT_EQ(shown->filters()[0].kind, TextFilter::Kind::Outline);
        EXPECT_EQ(shown->filters()[1].kind, TextFilter::Kind::Glow);
        // A long text sets the width, with the margin counted on both sides; a short one falls
        // back to the minimum width.
        const double expected =
            c.wide ? shown->textWidth() + 2 * SysInfoText::BACKING_MARGIN : SysInfoText::MIN_BACKING_WIDTH;
        EXPECT_DOUBLE_EQ(backing->width(), expected);
        EXPECT_DOUBLE_EQ(backing->x(), -expected / 2) << "centred on the text's anchor";
        EXPECT_LT(backing->x(), shown->x()) << "past the text's left end";
        EXPECT_GT(backing->x() + backing->width(), shown->x() + shown->width()) << "and its right end";
    }
}

TEST_F(SysInfoTextTest, AToastStaysForItsClipAndAFractionThenGoesBackToThePool) {
    auto& pool = ObjectPool::getPool<SysInfoText>();
    toast->setData("Saved.");

    // The looks at 2550 and 2650 ms bracket the departure, which falls 50 to 150 ms after the
    // clip's end.
    harness.advance(CLIP_MS + 50);
    EXPECT_TRUE(onScreen()) << "a tenth of a second more after the clip";
    harness.advance(100);
    EXPECT_FALSE(onScreen());
    ASSERT_EQ(pool.size(), 1u);

    const auto again = pool.borrowObject();
    EXPECT_EQ(again, toast);
    // No setData runs between the departure and these checks, so the empty holder is not the work
    // of a later text.
    EXPECT_EQ(holder().numChildren(), 0) << "emptied on its way into the pool";
    EXPECT_FALSE(holder().isFlattened());
}

TEST_F(SysInfoTextTest, NewTextStartsTheToastOverAndCancelsItsDeparture) {
    toast->setData("first");
    harness.advance(CLIP_MS + 50);
    toast->setData("second");

    // This reaches 5050 ms in all, far beyond the first departure, while the second clip has only
    // just ended and its own departure is still to come.
    harness.advance(CLIP_MS);
    EXPECT_TRUE(onScreen()) << "the first departure was cancelled";
    EXPECT_EQ(text()->text(), "second");
    EXPECT_EQ(holder().numChildren(), 1);
    harness.advance(200);
    EXPECT_FALSE(onScreen());
}

} // namespace
} // namespace vexar
