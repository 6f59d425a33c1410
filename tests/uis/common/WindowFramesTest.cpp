/*
 * Builds the framed windows inside a WindowHarness and checks where their edge controls land,
 * which children they hold, which return picture they carry and which clicks they raise. The
 * layout and skin tests look the parts up by name or child index and read them back directly.
 * Stage width and language are passed to the harness, while the audit flag is a global that its
 * test sets and resets itself. The click tests share a fixture that puts one window on the UI
 * layer and records its CLICK signal, so a tap can be matched with the click and sound it causes.
 */
#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "platform/display/Image.h"
#include "support/WindowHarness.h"
#include "uis/common/CommonBGWnd.h"
#include "uis/common/WithReturnAndHelpWnd.h"
#include "uis/common/WithReturnWnd.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using testsupport::WindowHarness;

std::shared_ptr<platform::DisplayObject> child(const BaseWnd& window, const char* name) {
    return window.getChildByName(name);
}

// The first picture of a button's skin.
platform::Texture skinTexture(const platform::DisplayObject& button) {
    // The cast to a reference throws std::bad_cast when the object is not a Button. A first child
    // that is not an Image gives an empty texture instead, which then fails the comparison in the
    // caller.
    const auto& skin = dynamic_cast<const platform::Button&>(button).upSkin();
    const auto picture = std::dynamic_pointer_cast<platform::Image>(skin->asContainer()->getChildAt(0));
    return picture ? picture->texture() : platform::Texture{};
}

TEST(WindowFramesTest, EdgeControlsKeepTheirDistanceFromTheScreensEdgesOnBothWidths) {
    // Expected positions are local to the window. The wide stage has 1136 - 960 = 176 extra units,
    // 88 on each side, so right-hand controls move by +88 and left-hand ones by -88. The close
    // button then sits at 983 locally and 983 + 88 = 1071 on the stage, which is 1136 - 65.
    const struct {
        double stageWidth;
        double closeX;
        double helpX;
        double returnX;
        double barX;
    } cases[] = {
        {960, 895, 827, 5, 0},
        {1136, 895 + 88, 827 + 88, 5 - 88, -88},
    };
    for (const auto& c : cases) {
        WindowHarness harness("en", nullptr, c.stageWidth);
        const auto window = std::make_shared<WithReturnAndHelpWnd>();
        harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});

        const auto close = child(*window, "btnclose");
        const auto help = child(*window, "btnhelp");
        const auto back = child(*window, "btnreturn");
        ASSERT_TRUE(close && help && back) << c.stageWidth;
        EXPECT_EQ(close->x(), c.closeX) << c.stageWidth;
        EXPECT_EQ(close->y(), 16);
        EXPECT_EQ(help->x(), c.helpX) << c.stageWidth;
        EXPECT_EQ(help->y(), 16);
        EXPECT_EQ(back->x(), c.returnX) << c.stageWidth;
        EXPECT_EQ(back->y(), 12);

        // On the stage: the close button 65 from the right edge, the return button 5 from the left.
        EXPECT_EQ(c.stageWidth - close->getBounds(nullptr).x, 65) << c.stageWidth;
        EXPECT_EQ(back->getBounds(nullptr).x, 5) << c.stageWidth;

        const auto background = window->getChildAt(0);
        EXPECT_DOUBLE_EQ(background->scaleX(), 1.109);
        EXPECT_DOUBLE_EQ(background->scaleY(), 1.109);
        // With the window itself 88 to the right on the wide stage, a local -88 puts the left edge
        // at exactly 0 there, and at -88 on the narrow one.
        EXPECT_EQ(background->x(), -88) << "the same on both widths";
        EXPECT_LE(background->getBounds(nullptr).x, 0);
        // The added 1 lets the scaled picture end up to one unit short of the right edge.
        EXPECT_GE(background->getBounds(nullptr).right() + 1, c.stageWidth)
            << "the background covers the stage";

        const auto bar = window->getChildAt(2);
        EXPECT_EQ(bar->x(), c.barX) << c.stageWidth;
        EXPECT_EQ(bar->y(), 3);
        EXPECT_FALSE(bar->touchable());
    }
}

TEST(WindowFramesTest, AFeatureBackgroundReplacesTheCommonOne) {
    WindowHarness harness;
    // A background handed to the constructor must become child 0 and receive the same scale and
    // offset as the common one.
    const auto own = std::make_shared<platform::Sprite>();
    const auto window = std::make_shared<WithReturnWnd>(own);

    EXPECT_EQ(window->getChildAt(0), own);
    EXPECT_DOUBLE_EQ(own->scaleX(), 1.109);
    EXPECT_EQ(own->x(), -88);
}

TEST(WindowFramesTest, InTheAuditModeTheHelpButtonIsMissing) {
    WindowHarness harness;
    // The flag is on only while the window is constructed, so the button has to be left out at
    // that point. Resetting it before the checks keeps it from reaching later tests.
    GlobalConfig::g_bForAudit = true;
    const auto window = std::make_shared<WithReturnAndHelpWnd>();
    GlobalConfig::g_bForAudit = false;

    EXPECT_FALSE(child(*window, "btnhelp"));
    EXPECT_TRUE(child(*window, "btnclose"));
    EXPECT_TRUE(child(*window, "btnreturn"));
}

TEST(WindowFramesTest, TheReturnButtonShowsThePictureOfTheLanguage) {
    // Spanish and German have a region with their own suffix, while cn_t expects the plain one.
    const struct {
        const char* language;
        const char* region;
    } cases[] = {{"es", "btn_return_es"}, {"de", "btn_return_de"}, {"cn_t", "btn_return"}};
    for (const auto& c : cases) {
        WindowHarness harness(c.language);
        const auto window = std::make_shared<WithReturnWnd>();
        const auto expected = harness.assets->getTexture("commonui", c.region);
        // The texture is dereferenced in the next check, so a missing region has to end the test
        // here.
        ASSERT_TRUE(expected);
        EXPECT_EQ(skinTexture(*child(*window, "btnreturn")), *expected) << c.language;
    }
}

// Shows one modal window with all three frame buttons and keeps the type of each click it signals.
class FrameClicksTest : public testing::Test {
protected:
    FrameClicksTest() {
        harness.viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true});
        listening = window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) {
            const auto click = ClickVO::of(value);
            ASSERT_TRUE(click);
            heard.push_back(click->type);
            // Frame clicks carry a type and no data.
            EXPECT_FALSE(click->data.has_value()) << click->type;
        });
    }

    // Members are built in declaration order, so the harness exists before the window is
    // constructed, and both exist before the constructor body adds the window to the layer.
    WindowHarness harness;
    std::shared_ptr<WithReturnAndHelpWnd> window = std::make_shared<WithReturnAndHelpWnd>();
    platform::Connection listening;
    std::vector<std::string> heard;
};

TEST_F(FrameClicksTest, EachFrameButtonRaisesItsClickWithItsSound) {
    const struct {
        const char* button;
        const char* click;
        const char* sound;
    } cases[] = {
        {"btnclose", BaseWnd::CLICK_CLOSE.name(), "select"},
        {"btnreturn", WithReturnWnd::CLICK_RETURN.name(), "select"},
        {"btnhelp", WithReturnAndHelpWnd::CLICK_HELP.name(), "button"},
    };
    for (const auto& c : cases) {
        // Both records are emptied per button, so an extra click or sound fails the button that
        // caused it.
        heard.clear();
        harness.sounds.clear();
        harness.tap(*child(*window, c.button));

        EXPECT_EQ(heard, std::vector<std::string>{c.click}) << c.button;
        EXPECT_EQ(harness.sounds, std::vector<std::string>{c.sound}) << c.button;
    }
}

} // namespace
} // namespace vexar
