// The announcement bar of the city: every system chat line scrolls once from right to left across
// a strip of the bar; lines that arrive while one scrolls wait and follow in their order. A line is
// drawn as pieces of at most 30 UTF-16 code units in a row of text fields that scrolls as one
// cached picture. Made by the city window when it first hosts the chat, fed by
// MarqueePanelMediator.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextField;
class Tween;
} // namespace platform

namespace vexar {

class MarqueePanel : public BaseWnd {
public:
    static constexpr std::int32_t PIECE_UNITS = 30;
    static constexpr std::int32_t LAST_PIECE_START = 1000;
    static constexpr std::size_t MAX_PIECES = 34;
    // The visible strip of the bar, in its own coordinates.
    static constexpr double STRIP_LEFT = 152;
    static constexpr double STRIP_RIGHT = 808;
    static constexpr double STRIP_TOP = 78;
    static constexpr double STRIP_HEIGHT = 121;
    // A scroll ends this far past the strip's left edge, moving 80 px a second on average.
    static constexpr double END_MARGIN = 10;
    static constexpr double PIXELS_PER_SECOND = 80;

    MarqueePanel();

    // Queues the text and starts its scroll when none is running.
    void setData(const std::string& text);
    // Stops the scroll, hides the bar and drops the queue.
    void dispose() override;

    // The text cut into pieces of 30 code units, starting at 0, 30, 60 ... for every start below
    // 1000 and the text's length. A cut that would fall between the two halves of a surrogate pair
    // moves back one unit, so no character is drawn broken; the pieces after it start one unit
    // earlier.
    static std::vector<std::string> pieces(std::string_view text);
    // How long a row of pieces of that width takes to cross the strip, in seconds.
    static double scrollSeconds(double rowWidth);

    bool isScrolling() const;
    std::size_t queued() const { return m_queue.size(); }
    const std::shared_ptr<platform::Sprite>& holder() const { return m_holder; }
    const std::shared_ptr<platform::Tween>& tween() const { return m_tween; }

private:
    void startNext();
    void onScrollEnd();
    std::shared_ptr<platform::TextField> pieceField(const std::string& piece) const;

    std::shared_ptr<platform::Sprite> m_bar;
    std::shared_ptr<platform::TextField> m_txt;
    std::shared_ptr<platform::Sprite> m_holder;
    std::shared_ptr<platform::Tween> m_tween;
    std::deque<std::string> m_queue;
};

} // namespace vexar
