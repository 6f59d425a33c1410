/*
 * Binds one masked input and sends its text on OK, or an empty text if the layout lacks it. The
 * officer is only kept for data(), not sent with the click.
 */
#include "uis/guild/GuildTransferWnd.h"

#include "common/ClickVO.h"
#include "platform/ui/TextInput.h"

namespace vexar {
GuildTransferWnd::GuildTransferWnd() : GuildDialogWnd("spr_guild_transfer") {
    m_txtName = findPasswordInput("txtname");

}

void GuildTransferWnd::onOk(const std::shared_ptr<ClickVO>& click) { dispatchClick(click, CLICK_OK, m_txtName ? m_txtName->text() : std::string()); }

void GuildTransferWnd::setData(const std::shared_ptr<GuildMemberVO>& officer) { m_officer = officer; }

void GuildTransferWnd::clearPwd() {
    if (m_txtName) {
        m_txtName->setText({});
    }
}

} // namespace vexar
