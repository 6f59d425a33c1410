/*
 * Sets up the one input on the shared dialog frame and hands its text over on OK.
 */
#include "uis/guild/GuildAdWnd.h"

#include "common/ClickVO.h"
#include "platform/ui/TextInput.h"

namespace vexar {
namespace {

constexpr std::int32_t DECLARATION_CHARS = 30;

} // namespace
GuildAdWnd::GuildAdWnd() : GuildDialogWnd("spr_guild_ad") {
    m_txtName = findInput("txtname");
    if (m_txtName) {
        m_txtName->setMultiline(true);
        m_txtName->setMaxChars(DECLARATION_CHARS);
    }
}

// The input is null when the layout lacks it; OK then sends an empty text instead of failing.
void GuildAdWnd::onOk(const std::shared_ptr<ClickVO>& click) { dispatchClick(click, CLICK_OK, m_txtName ? m_txtName->text() : std::string()); }

void GuildAdWnd::setData(const std::string& declaration) {
    if (m_txtName) {
        m_txtName->setText(declaration);
    }
}

} // namespace vexar
