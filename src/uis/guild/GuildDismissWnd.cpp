/*
 * Binds the password field once at construction and raises CLICK_OK with its text, or with an
 * empty string when the field is absent.
 */
#include "uis/guild/GuildDismissWnd.h"

#include "common/ClickVO.h"
#include "platform/ui/TextInput.h"

namespace vexar {
GuildDismissWnd::GuildDismissWnd() : GuildDialogWnd("spr_guild_dismiss") {
    m_txtName = findPasswordInput("txtname");

}

void GuildDismissWnd::onOk(const std::shared_ptr<ClickVO>& click) { dispatchClick(click, CLICK_OK, m_txtName ? m_txtName->text() : std::string()); }

} // namespace vexar
