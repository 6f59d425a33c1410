/*
 * Binds one numbered text and button of a shared grid and switches them together. Either part may
 * be absent, so the slot keeps its own visible flag instead of asking them.
 */
#include "uis/guildwar/GuildMemberItem.h"

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"

namespace vexar {

GuildMemberItem::GuildMemberItem(platform::Sprite& grid, std::int32_t place) {
    const LayoutParts parts(grid.protect(), "GuildMemberItemes");
    // Place 1 binds "txtName_0" and "btn_0", and place 18 binds "txtName_17" and "btn_17".
    const std::string k = std::to_string(place - 1);
    m_txtName = parts.find<platform::TextField>("txtName_" + k);
    m_btn = parts.find<platform::Button>("btn_" + k);
}

void GuildMemberItem::setName(const std::string& name) { setText(m_txtName, name); }

void GuildMemberItem::setVisible(bool visible) {
    m_visible = visible;
    if (m_txtName) {
        m_txtName->setVisible(visible);
    }
    if (m_btn) {
        m_btn->setVisible(visible);
    }
}

} // namespace vexar
