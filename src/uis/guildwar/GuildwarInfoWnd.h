// The war map's information panel ("spr_guildwar_info"): the war's log lines as the guild war
// model makes them, the last 20, each followed by a line break, in one markup text that grows
// downwards inside a scroll area kept at its bottom. "btnShow" slides the panel in by 375 px
// from the right edge, or back out. Only lines that arrive while the panel exists are shown.
#pragma once

#include "uis/common/BaseWnd.h"

#include <deque>
#include <memory>
#include <string>

namespace platform {
class ScrollContainer;
class TextField;
class Tween;
} // namespace platform

namespace vexar {

class MySwf;

class GuildwarInfoWnd : public BaseWnd {
public:
    static constexpr std::size_t MAX_LINES = 20;
    static constexpr double SLIDE = 375;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double TEXT_WIDTH = 316;
    static constexpr double AREA_HEIGHT = 476;

    // Placed with its left edge at outX, out of sight; slides between outX and outX - 375.
    GuildwarInfoWnd(MySwf& layout, double outX);

    // A line of markup (names within it already escaped); an empty one adds nothing.
    void addMsg(const std::string& line);
    void toggle();

    bool shownIn() const { return m_in; }
    const std::deque<std::string>& lines() const { return m_lines; }
    const std::shared_ptr<platform::TextField>& text() const { return m_text; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    double m_outX = 0;
    bool m_in = false;
    std::deque<std::string> m_lines;
    std::shared_ptr<platform::ScrollContainer> m_area;
    std::shared_ptr<platform::TextField> m_text;
    std::shared_ptr<platform::Tween> m_tween;
};

} // namespace vexar
