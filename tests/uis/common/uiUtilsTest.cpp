/*
 * Checks the helpers that style a text input's prompt and create plain rectangles, and the blank
 * button used as a tap area. The prompt tests call the helper on one input and read the result
 * back from its prompt field, including repeated calls that must override earlier settings. The
 * rectangle and button tests look at invisible objects and prove by a hit test or a simulated
 * touch that they still react.
 */
#include "uis/common/uiUtils.h"

#include "global/GlobalConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/TextInput.h"
#include "uis/common/BlankButton.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

// gtest builds a new fixture per test, so prompt settings do not pass from one test to the next.
class uiUtilsTest : public testing::Test {
protected:
    platform::TextInput input{300, 40};
};

TEST_F(uiUtilsTest, ThePromptFontFollowsTheLanguageOnlyForTheDefaultFont) {
    // The font is swapped for Arial only when the default one is given and the language is es, en
    // or de. Any other given font is kept, as the en and cn_s rows show.
    const struct {
        const char* language;
        const char* given;
        const char* drawn;
    } cases[] = {
        {"es", "微软雅黑", "Arial"},      {"en", "微软雅黑", "Arial"},
        {"de", "微软雅黑", "Arial"},      {"cn_s", "微软雅黑", "微软雅黑"},
        {"cn_t", "微软雅黑", "微软雅黑"}, {"en", "方正综艺_GBK", "方正综艺_GBK"},
        {"cn_s", "Verdana", "Verdana"},
    };
    for (const auto& c : cases) {
        GlobalConfig::g_language = c.language;
        uiUtils::initPromptFactory(input, 24, c.given);
        EXPECT_EQ(input.promptDisplay().fontName(), c.drawn) << c.given << " in " << c.language;
    }
}

TEST_F(uiUtilsTest, ThePromptTakesSizeColourAndAlignment) {
    uiUtils::initPromptFactory(input, 18, "Arial", 0x808080, "right");
    const platform::TextField& prompt = input.promptDisplay();
    EXPECT_DOUBLE_EQ(prompt.fontSize(), 18);
    EXPECT_EQ(prompt.colour(), 0x808080u);
    EXPECT_EQ(prompt.hAlign(), platform::HAlign::Right);

    // Calling with no options must put back 24, white and left over the 18, grey and right set
    // above, and the same prompt field is still in use.
    uiUtils::initPromptFactory(input);
    EXPECT_DOUBLE_EQ(prompt.fontSize(), 24);
    EXPECT_EQ(prompt.colour(), 0xFFFFFFu);
    EXPECT_EQ(prompt.hAlign(), platform::HAlign::Left);
    EXPECT_EQ(input.textDisplay().hAlign(), platform::HAlign::Left) << "the typed text is left alone";

    // Unlike the prompt setup, centring changes the typed text as well as the prompt.
    uiUtils::centerText(input);
    EXPECT_EQ(prompt.hAlign(), platform::HAlign::Center);
    EXPECT_EQ(input.textDisplay().hAlign(), platform::HAlign::Center);
}

TEST_F(uiUtilsTest, ARectangleAtAlphaZeroDrawsNothingButIsHit) {
    const auto rect = uiUtils::createRect(120, 80, 0x336699, 0, 10, 20);
    EXPECT_EQ(rect->colour(), 0x336699u);
    EXPECT_DOUBLE_EQ(rect->alpha(), 0);
    EXPECT_EQ(rect->x(), 10);
    EXPECT_EQ(rect->y(), 20);
    EXPECT_DOUBLE_EQ(rect->width(), 120);
    // The rectangle comes back without a parent, so adding it to a container is up to the caller.
    EXPECT_EQ(rect->parent(), nullptr);

    platform::Sprite holder;
    holder.addQuiackChild(rect);
    // The rectangle spans x 10 to 130 and y 20 to 100, so (70, 60) is its centre.
    EXPECT_EQ(holder.hitTest({70, 60}), rect);
}

TEST_F(uiUtilsTest, ABlankButtonIsAnInvisibleTapAreaOfItsSize) {
    const auto stage = std::make_shared<platform::Stage>(960, 640);
    const auto button = std::make_shared<BlankButton>(346, 125);
    stage->addChild(button);
    int taps = 0;
    button->triggered.add([&](platform::Button&) { ++taps; });

    EXPECT_DOUBLE_EQ(button->width(), 346);
    EXPECT_DOUBLE_EQ(button->height(), 125);
    EXPECT_DOUBLE_EQ(button->upSkin()->alpha(), 0);
    // Both phases use touch id 1 and the point (300, 100), inside the 346 by 125 button at the
    // origin, and together count as one tap.
    stage->handleTouch(1, platform::TouchPhase::Began, {300, 100});
    stage->handleTouch(1, platform::TouchPhase::Ended, {300, 100});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace vexar
