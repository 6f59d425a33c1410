/*
 * Computes the layout of a text box on demand and caches it. Setters that affect the layout mark
 * the cache stale, and the size, line and hit-test queries go through layout(), which computes
 * again only when needed. A computation splits the text into coloured runs, breaks them into
 * lines, may shrink the font, settles the box and last of all aligns the lines in it.
 */
#include "platform/display/TextField.h"

#include "platform/display/DisplayRevision.h"
#include "platform/display/FixedTextMeasurer.h"

#include <algorithm>

namespace platform {
namespace {

// A local static is built on first use, so a field queried during static initialisation still
// finds a measurer.
std::shared_ptr<const TextMeasurer>& installedMeasurer() {
    static std::shared_ptr<const TextMeasurer> measurer = std::make_shared<FixedTextMeasurer>();
    return measurer;
}

// Bumped whenever the measurer changes, so every field measures again.
std::uint64_t& measurerGeneration() {
    static std::uint64_t generation = 1;
    return generation;
}

constexpr int kMaxShrinkSteps = 256;

bool growsSideways(TextAutoSize autoSize) { return autoSize == TextAutoSize::Horizontal || autoSize == TextAutoSize::Both; }
bool growsDown(TextAutoSize autoSize) { return autoSize == TextAutoSize::Vertical || autoSize == TextAutoSize::Both; }

} // namespace

TextField::TextField(double width, double height, std::string text, std::string font, double fontSize,
                     std::uint32_t colour)
    : DisplayObject(HitArea::Custom), m_text(std::move(text)), m_font(std::move(font)), m_fontSize(fontSize), m_colour(colour),
      m_width(std::max(0.0, width)), m_height(std::max(0.0, height)) {}

void TextField::setMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    installedMeasurer() = measurer ? std::move(measurer) : std::make_shared<FixedTextMeasurer>();
    ++measurerGeneration();
    DisplayRevision::advance();
}

const TextMeasurer& TextField::measurer() { return *installedMeasurer(); }

void TextField::setText(std::string text) {
    // Setting an equal text keeps the cached layout; the setters below invalidate it even when the
    // value is the same.
    if (text != m_text) {
        m_text = std::move(text);
        invalidate();
    }
}

void TextField::setFontName(std::string font) {
    m_font = std::move(font);
    invalidate();
}

void TextField::setFontSize(double size) {
    m_fontSize = size;
    invalidate();
}

void TextField::setColour(std::uint32_t colour) {
    m_colour = colour;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    m_hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    m_vAlign = align;
    invalidate();
}

void TextField::setAutoScale(bool autoScale) {
    m_autoScale = autoScale;
    invalidate();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    m_autoSize = autoSize;
    invalidate();
}

void TextField::setMarkup(bool markup) {
    m_markup = markup;
    invalidate();
}

void TextField::setWidth(double width) {
    m_width = std::max(0.0, width);
    invalidate();
}

void TextField::setHeight(double height) {
    m_height = std::max(0.0, height);
    invalidate();
}

double TextField::boxWidth() const { return layout().boxWidth; }
double TextField::boxHeight() const { return layout().boxHeight; }
double TextField::effectiveFontSize() const { return layout().fontSize; }
double TextField::textWidth() const { return layout().block.width; }
double TextField::textHeight() const { return layout().block.height; }
// The reference leads into the cache, so its contents are replaced when a later query computes the
// layout again.
const std::vector<TextLine>& TextField::lines() const { return layout().block.lines; }

Rect TextField::ownArea() const {
    const Layout& current = layout();
    return {0.0, 0.0, current.boxWidth, current.boxHeight};
}

std::shared_ptr<DisplayObject> TextField::hitTest(Point local) {
    return hitsArea(local, ownArea()) ? protect() : nullptr;
}

const TextField::Layout& TextField::layout() const {
    // A changed measurer cannot reach the fields directly, so each one compares the generation it
    // last measured with against the current one.
    if (!m_layoutValid || m_measurerGeneration != measurerGeneration()) {
        m_layout = computeLayout();
        m_layoutValid = true;
        m_measurerGeneration = measurerGeneration();
    }
    return m_layout;
}

TextField::Layout TextField::computeLayout() const {
    const std::vector<TextRun> runs =
        m_markup ? parseColourMarkup(m_text, m_colour) : std::vector<TextRun>{{m_text, m_colour}};
    // Without a wrap width, lines end only at explicit line breaks.
    const std::optional<double> wrapWidth = growsSideways(m_autoSize) ? std::nullopt : std::optional<double>(m_width);
    Layout result;
    result.fontSize = m_fontSize;
    result.block = layoutText(runs, measurer(), m_font, m_fontSize, wrapWidth);
    // A cut word counts as not fitting even when its pieces lie within the box. Size 2.5 steps to
    // 1.5 and then 1.0, where shrinking stops whether or not the text fits; size 300 stops at 44
    // at the latest, after 256 steps.
    if (m_autoScale && m_autoSize == TextAutoSize::None) {
        // Bounded, so an absurd size from a layout file costs a little time and no hang.
        for (int step = 0; step < kMaxShrinkSteps && result.fontSize > 1.0 &&
                           (result.block.width > m_width || result.block.height > m_height || result.block.wordCut);
             ++step) {
            result.fontSize = std::max(1.0, result.fontSize - 1.0);
            result.block = layoutText(runs, measurer(), m_font, result.fontSize, wrapWidth);
        }
    }
    // A growing side takes the measured text and ignores the size that was set. Both sides must be
    // known before place() can align anything.
    result.boxWidth = growsSideways(m_autoSize) ? result.block.width : m_width;
    result.boxHeight = growsDown(m_autoSize) ? result.block.height : m_height;
    place(result);
    return result;
}

void TextField::place(Layout& layout) const {
    // Negative when the text is taller than the box: a 30 pixel block in a 20 pixel box starts at
    // -5 when centred and at -10 when aligned to the bottom.
    const double free = layout.boxHeight - layout.block.height;
    const double top = m_vAlign == VAlign::Top ? 0.0 : (m_vAlign == VAlign::Center ? free / 2.0 : free);
    for (TextLine& line : layout.block.lines) {
        // Each line is aligned by its own width: a 60 pixel line in a 100 pixel box starts at 20
        // centred, or 40 on the right.
        const double room = layout.boxWidth - line.width;
        line.x = m_hAlign == HAlign::Left ? 0.0 : (m_hAlign == HAlign::Center ? room / 2.0 : room);
        // This adds to the offset from layoutText, so place() must run just once on each fresh
        // block.
        line.y += top;
    }
}

} // namespace platform
