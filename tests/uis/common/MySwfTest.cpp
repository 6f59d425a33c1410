/*
 * Builds text fields from a small embedded layout and checks which font each one ends up with
 * under a given language. The language is a global setting that has to be in place before a field
 * is built, so the tests write it first and then ask the fixture for the field. Known fonts pass
 * unchanged, others become the fallback of the language, and size, colour, alignment and text stay
 * as the layout has them. The last test covers the frame rate of the library.
 */
#include "uis/common/MySwf.h"

#include "global/GlobalConfig.h"
#include "platform/anim/Juggler.h"

#include <gtest/gtest.h>
#include <string>

namespace vexar {
namespace {

// One text field per font, in a layout of its own.
constexpr std::string_view FONTS_LAYOUT = R"({"symbols": {"spr_fonts": {"kind": "sprite", "children": [
    {"kind": "text", "name": "txtrounded", "font": "Arial Rounded MT Bold", "size": 18, "colour": "#FF0000", "text": "a"},
    {"kind": "text", "name": "txtyahei", "font": "微软雅黑"},
    {"kind": "text", "name": "txtlingxin", "font": "迷你简菱心"},
    {"kind": "text", "name": "txtarial", "font": "Arial"},
    {"kind": "text", "name": "txtlower", "font": "arial"},
    {"kind": "text", "name": "txthelvetica", "font": "Helvetica", "size": 26, "align": "right", "text": "Gold"}
]}}})";

class MySwfTest : public testing::Test {
protected:
    // Builds a new library and sprite on each call, so the result reflects the language set just
    // before. The returned pointer keeps the field alive after both are gone, and is null if the
    // named child is no text field.
    std::shared_ptr<platform::TextField> field(const std::string& name) {
        MySwf swf(std::span(reinterpret_cast<const std::uint8_t*>(FONTS_LAYOUT.data()), FONTS_LAYOUT.size()),
                  nullptr, juggler);
        const auto sprite = swf.createSprite("spr_fonts");
        return std::dynamic_pointer_cast<platform::TextField>(sprite->getChildByName(name));
    }

    platform::Juggler juggler;
};

TEST_F(MySwfTest, FontsTheDevicesMayLackBecomeTheFallbackOfTheLanguage) {
    // Names match by exact case: Arial is known, while arial is not and falls back. The fallback
    // is Droid Sans Fallback Regular for cn_s and cn_t, and Arial for en and de.
    const struct {
        const char* language;
        const char* field;
        const char* font;
    } cases[] = {
        {"en", "txtrounded", "Arial Rounded MT Bold"},
        {"cn_t", "txtrounded", "Arial Rounded MT Bold"},
        {"cn_s", "txtyahei", "微软雅黑"},
        {"de", "txtlingxin", "迷你简菱心"},
        {"es", "txtarial", "Arial"},
        {"en", "txthelvetica", "Arial"},
        {"cn_t", "txthelvetica", "Droid Sans Fallback Regular"},
        {"cn_s", "txthelvetica", "Droid Sans Fallback Regular"},
        {"cn_s", "txtlower", "Droid Sans Fallback Regular"},
        {"de", "txtlower", "Arial"},
    };
    for (const auto& c : cases) {
        GlobalConfig::g_language = c.language;
        const auto text = field(c.field);
        ASSERT_TRUE(text) << c.field;
        EXPECT_EQ(text->fontName(), c.font) << c.field << " in " << c.language;
    }
}

TEST_F(MySwfTest, OnlyTheFontChanges) {
    GlobalConfig::g_language = "cn_s";
    const auto text = field("txthelvetica");
    EXPECT_EQ(text->name(), "txthelvetica");
    EXPECT_DOUBLE_EQ(text->fontSize(), 26);
    EXPECT_EQ(text->hAlign(), platform::HAlign::Right);
    EXPECT_EQ(text->text(), "Gold");

    // A font that is kept must leave the other properties alone just as a replaced one does.
    const auto kept = field("txtrounded");
    EXPECT_DOUBLE_EQ(kept->fontSize(), 18);
    EXPECT_EQ(kept->colour(), 0xFF0000u);
}

TEST_F(MySwfTest, TheFrameRateOfItsClipsDefaultsTo24) {
    // An empty symbol table is enough, since the rate belongs to the library and not to a symbol.
    const std::string_view empty = R"({"symbols": {}})";
    const std::span content(reinterpret_cast<const std::uint8_t*>(empty.data()), empty.size());
    EXPECT_DOUBLE_EQ(MySwf(content, nullptr, juggler).framesPerSecond(), 24);
    EXPECT_DOUBLE_EQ(MySwf(content, nullptr, juggler, 30).framesPerSecond(), 30);
}

} // namespace
} // namespace vexar
