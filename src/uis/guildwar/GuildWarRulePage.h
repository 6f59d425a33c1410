// A fixed page of the guild war's rules window: one sprite of the guild layout, in the language's
// variant, in a pane that scrolls vertically. The rules and the rewards tabs are two of them.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class ScrollContainer;
}

namespace vexar {

class GuildWarRulePage : public BaseWnd {
public:
    static constexpr const char* GUILD_LAYOUT = "guildlayout";
    static constexpr double PANE_X = 40;
    static constexpr double PANE_Y = 96;
    static constexpr double PANE_WIDTH = 880;
    static constexpr double PANE_HEIGHT = 500;

    const platform::ScrollContainer& pane() const { return *m_pane; }
    const std::shared_ptr<platform::Sprite>& page() const { return m_page; }

protected:
    explicit GuildWarRulePage(const std::string& symbol);

private:
    std::shared_ptr<platform::ScrollContainer> m_pane;
    std::shared_ptr<platform::Sprite> m_page;
};

} // namespace vexar
