/*
 * Measures and draws text with real fonts and checks the widths, the choice of font and the pixels
 * that come out. One fixture makes a measurer over the loaded fonts, and tests that need it in
 * text fields install it with the static TextField::setMeasurer, which TearDown undoes. A second
 * fixture builds on it for outlines and glows: it draws a field over white, then scans the canvas
 * for the drawn area and counts dark pixels. Most expectations are bounds rather than exact
 * values, since glyph edges are smoothed.
 */
#include "RenderFixture.h"
#include "platform/display/FixedTextMeasurer.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using platform::FontFace;
using platform::FontLibrary;
using platform::TextField;
using rendertest::colourNear;

namespace {

class RealMetrics : public rendertest::RenderFixture {
protected:
    // Made for every test but not installed, so a test can first see how a field measures without
    // it.
    std::shared_ptr<platform::TtfTextMeasurer> measurer = std::make_shared<platform::TtfTextMeasurer>(fonts);

    void TearDown() override { TextField::setMeasurer(nullptr); }

    // Adds up the advances of the characters one at a time, as the measurer gives them. Decoding
    // moves the position past the bytes it read, one for a Latin letter and three for a Chinese
    // one, which is what ends the loop. An empty text is 0 wide.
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
    // The character is as wide whichever font is asked for, since the same Chinese font draws it
    // both times.
    EXPECT_NEAR(widthOf("中", "微软雅黑"), widthOf("中"), 0.01);
    EXPECT_GT(widthOf("Vexar", "微软雅黑"), 0) << "Latin text in a Chinese font";
    EXPECT_EQ(widthOf("\n"), 0);
    // A tab is as wide as four blanks, while a line break, checked above, takes no width.
    EXPECT_DOUBLE_EQ(widthOf("\t"), 4 * widthOf(" "));
    // A line is higher than the font size but less than one and a half times as high.
    EXPECT_GT(measurer->lineHeight("Arial", 20), 20);
    EXPECT_LT(measurer->lineHeight("Arial", 20), 30);
    EXPECT_GT(measurer->lineHeight("Arial", 40), measurer->lineHeight("Arial", 20));
}

// The font asked for is tried first, then the other one. If neither has the character, the one
// asked for is kept, so there is a face to draw with in any case.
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
    // Read before the measurer is replaced. The field itself is not touched afterwards, so the new
    // width shows that it asks the present measurer again and does not hold on to its first
    // answer.
    const double fixed = field.textWidth();
    EXPECT_DOUBLE_EQ(fixed, 4 * platform::FixedTextMeasurer::kNarrowAdvance * 20);
    TextField::setMeasurer(measurer);
    EXPECT_NEAR(field.textWidth(), widthOf("WWWW"), 0.01);
    EXPECT_NE(field.textWidth(), fixed);
}

TEST_F(RealMetrics, DrawEachColourRunOfMarkupInItsColour) {
    TextField::setMeasurer(measurer);
    // The two runs quote their colour differently, once with double and once with single quotes,
    // and both must be understood.
    TextField field(230, 40, R"(<font color="#FF0000">MMMM</font><font color='#0000FF'>MMMM</font>)", "Arial",
                    24);
    field.setMarkup(true);
    field.setPosition(5, 5);
    canvas.render(field);
    // The column where the first run ends: the field's x plus the width of four letters, cut to a
    // whole pixel. Red may appear only to the left of it and blue only from there on, so a run
    // measured differently from how it is drawn would spill over.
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
    // The two narrow letters end at the field's right edge, x = 200. They fit into its last 30
    // pixels and leave the first 150 empty.
    EXPECT_EQ(countNear(0, 0, 150, 40, 0xFFFFFF, 60), 0) << "nothing on the left";
    EXPECT_GT(countNear(170, 0, 30, 40, 0xFFFFFF, 60), 20);
    EXPECT_TRUE(colourNear(canvas.pixel(100, 20), 0x000000));
}

namespace {

using platform::TextFilter;

// The smallest rectangle holding every pixel of the canvas that is not near the background.
struct Extent {
    // Starts inside out, so the first pixel found sets all four sides. If none is found, right
    // stays below left, which is how a test can tell that nothing was drawn.
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;
};

class FilteredText : public RealMetrics {
protected:
    void SetUp() override {
        RealMetrics::SetUp();
        TextField::setMeasurer(measurer);
        // Leaves room on the left and above, so that an outline or glow is not cut off at the
        // canvas edge and its reach can be measured.
        field.setPosition(40, 50);
    }

    // Draws the field over white and returns where anything but white was drawn, with the count
    // of dark (near black) and of half-dark pixels.
    Extent draw(std::uint32_t colour, std::vector<TextFilter> filters) {
        field.setColour(colour);
        field.setFilters(std::move(filters));
        canvas.render(field, 0xFFFFFF);
        Extent extent;
        // The counts are members and start anew with each drawing, so a test must check them
        // before it draws again.
        dark = 0;
        shaded = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const std::uint32_t pixel = canvas.pixel(x, y);
                // Pixels within 8 of white count as undrawn, which leaves the last faint trace of
                // a glow out of the extent.
                if (colourNear(pixel, 0xFFFFFF, 8)) {
                    continue;
                }
                extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                          std::max(extent.bottom, y)};
                // A pixel may count as neither: a coloured one widens the extent without raising
                // the counts.
                dark += colourNear(pixel, 0x000000, 60) ? 1 : 0;
                shaded += colourNear(pixel, 0x808080, 60) ? 1 : 0;
            }
        }
        return extent;
    }

    TextField field{180, 50, "Vexar", "Arial", 32};
    int dark = 0;
    int shaded = 0;
};

} // namespace

TEST_F(FilteredText, WhiteTextOnWhiteShowsOnlyThroughItsOutlineWhichHugsTheGlyphs) {
    // Black glyphs without a filter give the box that the outlines are measured against.
    const Extent glyphs = draw(0x000000, {});
    ASSERT_GE(glyphs.right, glyphs.left) << "black glyphs are seen";

    draw(0xFFFFFF, {});
    EXPECT_EQ(dark + shaded, 0) << "without a filter white text on white is invisible";

    const Extent outlined = draw(0xFFFFFF, {{TextFilter::Kind::Outline, 0x000000, 2, 1}});
    EXPECT_GT(dark, 150) << "the outline is drawn dark";
    // An outline of size 2 moves each side out by 2, with one pixel of leeway for smoothed edges:
    // a left side at 43 may come out at 40 to 42.
    EXPECT_NEAR(outlined.left, glyphs.left - 2, 1);
    EXPECT_NEAR(outlined.right, glyphs.right + 2, 1);
    EXPECT_NEAR(outlined.top, glyphs.top - 2, 1);
    EXPECT_NEAR(outlined.bottom, glyphs.bottom + 2, 1);
    EXPECT_TRUE(colourNear(canvas.pixel(20, 20), 0xFFFFFF)) << "nothing far from the text";

    // Size and colour are changed together: the box must grow by 4, and the red is counted
    // directly because it is not near black.
    const Extent thick = draw(0xFFFFFF, {{TextFilter::Kind::Outline, 0xFF0000, 4, 1}});
    EXPECT_NEAR(thick.left, glyphs.left - 4, 1) << "as thick as its size";
    EXPECT_GT(countNear(0, 0, canvas.width(), canvas.height(), 0xFF0000), 150) << "in its colour";
}

TEST_F(FilteredText, AGlowSpreadsSoftlyBeyondTheOutline) {
    const Extent glyphs = draw(0x000000, {});
    const Extent glowing = draw(
        0xFFFFFF, {{TextFilter::Kind::Outline, 0x000000, 2, 1}, {TextFilter::Kind::Glow, 0x000000, 6, 1}});
    EXPECT_LT(glowing.left, glyphs.left - 4) << "further out than the outline";
    // Outline 2 and glow 6 reach at most 8 pixels out; the ninth is leeway for smoothed edges.
    EXPECT_GE(glowing.left, glyphs.left - 9) << "but not further than its size and the outline";
    EXPECT_LT(glowing.top, glyphs.top - 4);
    EXPECT_GT(shaded, 100) << "fading out, half dark";
    EXPECT_GT(dark, 150);

    const Extent faint = draw(0xFFFFFF, {{TextFilter::Kind::Glow, 0x000000, 6, 0.25}});
    // Black at a quarter over white leaves about three quarters of 255, some 191, even where the
    // glow is strongest.
    EXPECT_EQ(dark, 0) << "a glow at a quarter is never near black";
    EXPECT_LT(faint.left, glyphs.left - 2);
}

TEST_F(FilteredText, SavesTheOutlinedToastTextOverBrightArtAsAPng) {
    platform::Sprite scene;
    auto art = std::make_shared<platform::Quad>(240, 160, 0xF7DC6F);
    // Added first, so the art lies behind the text.
    scene.addChild(art);
    auto text = std::make_shared<TextField>(200, 50, "Saved.", "Arial", 32, 0xFFFFFF);
    text->setPosition(40, 50);
    text->setFilters(
        {{TextFilter::Kind::Outline, 0x000000, 2, 1}, {TextFilter::Kind::Glow, 0x000000, 6, 0.6}});
    scene.addChild(text);
    canvas.render(scene);
    EXPECT_GT(countNear(40, 50, 200, 50, 0xFFFFFF, 30), 100) << "the white glyphs";
    EXPECT_GT(countNear(40, 50, 200, 50, 0x000000, 60), 150) << "their dark outline";

    // Left in the temporary folder, for a look at what the toast's text looks like.
    const auto file = std::filesystem::temp_directory_path() / "vexar-outlined-text.png";
    // Must hold before the size is asked for, since file_size throws when there is no file.
    ASSERT_TRUE(canvas.savePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}
