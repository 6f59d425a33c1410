// The guild hall: the guild's level and prosperity, what the next hall level needs, up to five
// short prosperity lines from the front of the event log, and the three donation buttons (10000
// silver, 20 and 200 diamonds), all shut once the player has donated today. Cached as
// "GuildHallWnd"; ShowGuildHallCMD opens and fills it, GuildHallWndMediator answers it.
#pragma once

#include "uis/common/WithReturnWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class ListCollection;
class TextField;
} // namespace platform

namespace vexar {

class GuildBuildVO;
class GuildInfoVO;
class GuildMemberVO;

class GuildHallWnd : public WithReturnWnd {
public:
    static constexpr std::size_t EVENT_LINES = 5;
    static constexpr std::size_t DONATIONS = 3;
    // The donation kind (1 silver, 2 gold, 3 large gold) of the button pressed.
    static constexpr ClickKind<std::int32_t> CLICK_BUILD{"CLICK_BUILD"};

    GuildHallWnd();

    // The log may be null (not asked for yet, or not come): the lines stay as they are.
    void setData(const std::shared_ptr<platform::ListCollection>& events, const std::shared_ptr<GuildBuildVO>& hall,
                 const std::shared_ptr<GuildMemberVO>& self, const std::shared_ptr<GuildInfoVO>& guild);

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }
    const std::shared_ptr<platform::Button>& donateButton(std::size_t index) const { return m_btnBuild[index]; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showEvents(const platform::ListCollection& events);

    std::shared_ptr<platform::Sprite> m_body;
    std::array<std::shared_ptr<platform::TextField>, EVENT_LINES> m_lines;
    std::array<std::shared_ptr<platform::Button>, DONATIONS> m_btnBuild;
};

} // namespace vexar
