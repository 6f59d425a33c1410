// A box of text: font, size, colour and alignment, optional colour markup, optional shrinking
// of the font until the text fits the box (auto-scale), optional growing of the box to the
// text (auto-size; the box keeps its left and top edges). Text wraps at the box's width unless
// the box grows sideways. Layout is measured with the program's TextMeasurer, so the same text
// gives the same lines in tests and on every device. Outline and glow filters (TextFilter) are
// drawn around the glyphs and change neither the layout nor the bounds.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFilter.h"
#include "platform/display/TextLayout.h"
#include "platform/display/TextMeasurer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class TextAutoSize { None, Horizontal, Vertical, Both };

class TextField : public DisplayObject {
public:
    // The colour is 0xRRGGBB.
    TextField(double width, double height, std::string text = {}, std::string font = "Arial", double fontSize = 12.0,
              std::uint32_t colour = 0x000000);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& fontName() const { return m_font; }
    void setFontName(std::string font);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size);
    std::uint32_t colour() const { return m_colour; }
    void setColour(std::uint32_t colour);
    HAlign hAlign() const { return m_hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return m_vAlign; }
    void setVAlign(VAlign align);
    // Shrinks the font a pixel at a time, down to 1 (and by at most 256), until the text fits
    // the box without cutting a word across lines. Only for a box that does not auto-size.
    bool autoScale() const { return m_autoScale; }
    void setAutoScale(bool autoScale);
    TextAutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(TextAutoSize autoSize);
    // With markup on, colour spans and entities are read (see TextMarkup.h); off, the text is
    // shown as written.
    bool markup() const { return m_markup; }
    void setMarkup(bool markup);
    // Drawn in their order, each as TextFilter says.
    const std::vector<TextFilter>& filters() const { return m_filters; }
    void setFilters(std::vector<TextFilter> filters) {
        m_filters = std::move(filters);
        lookChanged();
    }

    // The box, in the field's own coordinates, after any auto-sizing.
    double boxWidth() const;
    double boxHeight() const;
    // These set the box, not the scale. On an auto-sized side the text decides again.
    void setWidth(double width) override;
    void setHeight(double height) override;

    // The font size the text is drawn at, after any auto-scaling.
    double effectiveFontSize() const;
    double textWidth() const;
    double textHeight() const;
    // The lines placed in the box by the alignment, for the renderer.
    const std::vector<TextLine>& lines() const;

    // The measurer of every text field; nullptr restores the deterministic one.
    static void setMeasurer(std::shared_ptr<const TextMeasurer> measurer);
    static const TextMeasurer& measurer();

    // The box.
    Rect ownArea() const override;
    std::shared_ptr<DisplayObject> hitTest(Point local) override;

private:
    struct Layout {
        TextBlock block;
        double fontSize = 0.0;
        double boxWidth = 0.0;
        double boxHeight = 0.0;
    };

    const Layout& layout() const;
    Layout computeLayout() const;
    void place(Layout& layout) const;
    void invalidate() {
        m_layoutValid = false;
        lookChanged();
    }

    std::string m_text;
    std::string m_font;
    double m_fontSize;
    std::uint32_t m_colour;
    double m_width;
    double m_height;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
    bool m_autoScale = false;
    TextAutoSize m_autoSize = TextAutoSize::None;
    bool m_markup = false;
    std::vector<TextFilter> m_filters;

    mutable Layout m_layout;
    mutable bool m_layoutValid = false;
    mutable std::uint64_t m_measurerGeneration = 0;
};

} // namespace platform
