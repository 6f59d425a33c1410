/*
 * Scrolls queued lines one at a time through a clipped strip. The pieces of a line are laid side
 * by side in m_holder, which is flattened and moved by a single tween. When the tween ends it
 * starts the next queued line or hides the bar, so setData starts a scroll only when none is
 * running. The first child of m_holder is the layout's own text field: it carries the first piece
 * and is the pattern for the others.
 */
#include "uis/city/MarqueePanel.h"

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "platform/text/Unicode.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// How far the next piece starts after this one. A field measures its text without the spaces
// that end it, but between pieces those spaces belong to the line.
double advanceOf(const platform::TextField& field) {
    const std::string& text = field.text();
    double trailing = 0;
    // Going back byte by byte works in UTF-8, because the bytes of a space or tab never occur
    // inside a longer character.
    for (auto at = text.rbegin(); at != text.rend() && (*at == ' ' || *at == '\t'); ++at) {
        trailing += platform::TextField::measurer().advance(static_cast<char32_t>(*at), field.fontName(),
                                                            field.effectiveFontSize());
    }
    return field.textWidth() + trailing;
}

} // namespace

MarqueePanel::MarqueePanel() {
    m_bar = s_commSwf().createSprite("spr_marquee");
    addQuiackChild(m_bar);
    m_bar->setClipRect(platform::Rect{STRIP_LEFT, STRIP_TOP, STRIP_RIGHT - STRIP_LEFT, STRIP_HEIGHT});
    m_txt = LayoutParts(m_bar, "MarqueePanel").find<platform::TextField>("txt");
    m_holder = std::make_shared<platform::Sprite>();
    if (m_txt) {
        m_txt->setAutoScale(false);
        m_txt->setAutoSize(platform::TextAutoSize::Horizontal);
        // The layout position passes to the holder and the field goes to 0, so pieces are placed
        // from the row's start. startNext later replaces this x but keeps the y.
        m_holder->setPosition(m_txt->x(), m_txt->y());
        m_txt->removeFromParent();
        m_txt->setPosition(0, 0);
        m_holder->addQuiackChild(m_txt);
    }
    m_bar->addQuiackChild(m_holder);
    setVisible(false);
}

std::vector<std::string> MarqueePanel::pieces(std::string_view text) {
    const std::u16string units = platform::text::toUtf16(text);
    const auto length = static_cast<std::int32_t>(units.size());
    std::vector<std::string> cut;
    std::int32_t start = 0;
    // Without shifted cuts, 34 pieces start at 0 to 990. After 21 shifted cuts a 35th piece would
    // start at 999, still below the limit, and only the count stops it.
    while (start < std::min(LAST_PIECE_START, length) && cut.size() < MAX_PIECES) {
        std::int32_t end = std::min(start + PIECE_UNITS, length);
        // A high surrogate in the last place has its other half in the next piece. The piece is 30
        // units long here, so it keeps 29 and the loop still advances.
        if (end < length && isHighSurrogate(units[static_cast<std::size_t>(end - 1)])) {
            --end;
        }
        cut.push_back(platform::text::toUtf8(
            std::u16string_view(units).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))));
        start = end;
    }
    return cut;
}

double MarqueePanel::scrollSeconds(double rowWidth) {
    // This is the distance startNext tweens: a row 134 wide goes from 808 to 8, which is 800 px in
    // 10 seconds.
    return (rowWidth + (STRIP_RIGHT - STRIP_LEFT) + END_MARGIN) / PIXELS_PER_SECOND;
}

bool MarqueePanel::isScrolling() const { return m_tween && !m_tween->isComplete(); }

void MarqueePanel::setData(const std::string& text) {
    m_queue.push_back(text);
    if (!isScrolling()) {
        startNext();
    }
}

std::shared_ptr<platform::TextField> MarqueePanel::pieceField(const std::string& piece) const {
    auto field = std::make_shared<platform::TextField>(0, m_txt->boxHeight(), piece, m_txt->fontName(),
                                                       m_txt->fontSize(), m_txt->colour());
    // Aligned and drawn as the bar's own field, so that every piece sits on its baseline.
    field->setHAlign(m_txt->hAlign());
    field->setVAlign(m_txt->vAlign());
    field->setFilters(m_txt->filters());
    field->setAutoScale(false);
    field->setAutoSize(platform::TextAutoSize::Horizontal);
    return field;
}

void MarqueePanel::startNext() {
    if (!m_txt || m_queue.empty()) {
        return;
    }
    // A row flattened for the previous line is a cached picture, so that is undone before its
    // children change.
    m_holder->unflatten();
    while (m_holder->numChildren() > 1) {
        m_holder->removeChildAt(1, true);
    }
    setVisible(true);
    const std::string text = std::move(m_queue.front());
    m_queue.pop_front();
    const std::vector<std::string> cut = pieces(text);
    // An empty text yields no pieces, yet the field must still lose the previous line's words.
    m_txt->setText(cut.empty() ? std::string() : cut.front());
    double pieceX = advanceOf(*m_txt);
    for (std::size_t index = 1; index < cut.size(); ++index) {
        auto field = pieceField(cut[index]);
        field->setX(pieceX);
        pieceX += advanceOf(*field);
        m_holder->addQuiackChild(field);
    }
    m_holder->setX(STRIP_RIGHT);
    m_holder->flatten();
    // Rounding down loses less than a pixel, well within END_MARGIN, so the row still leaves the
    // strip entirely.
    const double rowWidth = std::floor(m_holder->width());
    m_tween = juggler().tween(m_holder, scrollSeconds(rowWidth));
    m_tween->animate(platform::TweenProperty::X, STRIP_LEFT - END_MARGIN - rowWidth);
    m_tween->setOnComplete([this] { onScrollEnd(); });
}

void MarqueePanel::onScrollEnd() {
    if (m_queue.empty()) {
        setVisible(false);
    } else {
        startNext();
    }
}

void MarqueePanel::dispose() {
    // The tween's callback holds a bare this, so the tween is stopped before the rest is taken
    // down.
    if (m_tween) {
        juggler().killTweens(*m_holder);
        m_tween.reset();
    }
    setVisible(false);
    m_queue.clear();
    BaseWnd::dispose();
}

} // namespace vexar
