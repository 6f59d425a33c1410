#include "RenderFixture.h"
#include "platform/display/FixedTextMeasurer.h"
#include "platform/display/TextField.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/text/Unicode.h"

#include <gtest/gtest.h>

using platform::FontFace;
using platform::FontLibrary;
using platform::TextField;
using rendertest::colourNear;

namespace {

class RealMetrics : public rendertest::RenderFixture {
protected:
    std::shared_ptr<platform::TtfTextMeasurer> measurer = std::make_shared<platform::TtfTextMeasurer>(fonts);

    void TearDown() override { TextField::setMeasurer(nullptr); }

    double widthOf(const std::string& text, const std::string& font = "Arial", double size = 20) const {
        double width = 0;
        std::size_t position = 0;
        while (position < text.size()) {
            width += measurer->advance(platform::text::decodeUtf8(text, position), font, size);
        }
        return width;
    }
};

} // namespace

TEST(FontNames, MapTheLayoutsFontsToTheTwoDebianFonts) {
    const struct {
        const char* name;
        FontFace face;
    } cases[] = {
        {"迷你简菱心", FontFace::Chinese},
        {"方正综艺_GBK", FontFace::Chinese},
        {"微软雅黑", FontFace::Chinese},
        {"FZZongYi-M05", FontFace::Chinese},
        {"Microsoft YaHei", FontFace::Chinese},
        {"Droid Sans Fallback Regular", FontFace::Chinese},
        {"font_wryh", FontFace::Chinese},
        {"Arial", FontFace::Sans},
        {"Arial Rounded MT Bold", FontFace::SansBold},
        {"Comic Sans MS", FontFace::Sans},
        {"", FontFace::Sans},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontLibrary::faceFor(c.name), c.face) << c.name;
    }
}

TEST_F(RealMetrics, MeasureCharactersAsTheFontsDrawThem) {
    EXPECT_GT(widthOf("WWWW"), 1.5 * widthOf("iiii")) << "a proportional font, unlike the fixed measurer";
    EXPECT_GT(widthOf("Vexar", "Arial Rounded MT Bold"), widthOf("Vexar")) << "the bold cut is wider";
    EXPECT_NEAR(widthOf("中"), 20, 2) << "Chinese comes from WenQuanYi Micro Hei, a font size wide";
    EXPECT_NEAR(widthOf("中", "微软雅黑"), widthOf("中"), 0.01);
    EXPECT_GT(widthOf("Vexar", "微软雅黑"), 0) << "Latin text in a Chinese font";
    EXPECT_EQ(widthOf("\n"), 0);
    EXPECT_DOUBLE_EQ(widthOf("\t"), 4 * widthOf(" "));
    EXPECT_GT(measurer->lineHeight("Arial", 20), 20);
    EXPECT_LT(measurer->lineHeight("Arial", 20), 30);
    EXPECT_GT(measurer->lineHeight("Arial", 40), measurer->lineHeight("Arial", 20));
}

TEST_F(RealMetrics, DrawCharactersMissingFromAFontWithTheOtherFont) {
    const int size = 20;
    EXPECT_EQ(fonts->faceDrawing(U'中', FontFace::Sans, size), FontFace::Chinese);
    EXPECT_EQ(fonts->faceDrawing(U'A', FontFace::Sans, size), FontFace::Sans);
    EXPECT_EQ(fonts->faceDrawing(U'A', FontFace::Chinese, size), FontFace::Chinese)
        << "WenQuanYi has Latin letters";
    EXPECT_EQ(fonts->faceDrawing(U'\U0010FFFD', FontFace::Sans, size), FontFace::Sans)
        << "nobody has it: the own font";
}

TEST_F(RealMetrics, ReplaceTheFixedMeasurerOfTextFields) {
    TextField field(400, 40, "WWWW", "Arial", 20);
    const double fixed = field.textWidth();
    EXPECT_DOUBLE_EQ(fixed, 4 * platform::FixedTextMeasurer::kNarrowAdvance * 20);
    TextField::setMeasurer(measurer);
    EXPECT_NEAR(field.textWidth(), widthOf("WWWW"), 0.01);
    EXPECT_NE(field.textWidth(), fixed);
}

TEST_F(RealMetrics, DrawEachColourRunOfMarkupInItsColour) {
    TextField::setMeasurer(measurer);
    TextField field(230, 40, R"(<font color="#FF0000">MMMM</font><font color='#0000FF'>MMMM</font>)", "Arial",
                    24);
    field.setMarkup(true);
    field.setPosition(5, 5);
    canvas.render(field);
    const int split = 5 + static_cast<int>(widthOf("MMMM", "Arial", 24));
    EXPECT_GT(countNear(5, 5, split - 5, 40, 0xFF0000, 60), 50);
    EXPECT_EQ(countNear(5, 5, split - 5, 40, 0x0000FF, 60), 0);
    EXPECT_GT(countNear(split, 5, 230 - split, 40, 0x0000FF, 60), 50);
    EXPECT_EQ(countNear(split, 5, 230 - split, 40, 0xFF0000, 60), 0);
}

TEST_F(RealMetrics, DrawAlignedTextWhereTheFieldPlacesIt) {
    TextField::setMeasurer(measurer);
    TextField field(200, 40, "II", "Arial", 24);
    field.setHAlign(platform::HAlign::Right);
    field.setColour(0xFFFFFF);
    canvas.render(field);
    EXPECT_EQ(countNear(0, 0, 150, 40, 0xFFFFFF, 60), 0) << "nothing on the left";
    EXPECT_GT(countNear(170, 0, 30, 40, 0xFFFFFF, 60), 20);
    EXPECT_TRUE(colourNear(canvas.pixel(100, 20), 0x000000));
}
