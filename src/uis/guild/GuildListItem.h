// One row of a guild-list page: "spr_guild_item" of the guild layout at its place, showing a
// guild's position badge and number, name, level, leader, members over the level's limit, id and
// declaration, and the apply button ("btnapplyN"), captioned "Cancel" once applied.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
class Sprite;
} // namespace platform

namespace vexar {

class GuildInfoVO;
class MySwf;

class GuildListItem {
public:
    // Builds the row into the page's grid; place counts from 1.
    GuildListItem(platform::Sprite& grid, std::int32_t place, MySwf& layout);

    void setVisible(bool visible);
    bool visible() const;
    // Shows the guild; the apply button only where applying is offered.
    void setData(const GuildInfoVO& guild, bool showApply);
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Sprite>& row() const { return m_row; }
    const std::shared_ptr<platform::Button>& btnApply() const { return m_btnApply; }
    std::int64_t badgeFrame() const;

private:
    std::shared_ptr<platform::Sprite> m_row;
    std::shared_ptr<platform::Button> m_btnApply;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
