/*
 * Binds three inputs by name and, on OK, sends their texts on exactly as typed.
 */
#include "uis/guild/GuildPwdWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "platform/ui/TextInput.h"

namespace vexar {
namespace {

// A missing input reads as empty, so OK still raises its click.
std::string textOf(const std::shared_ptr<platform::TextInput>& input) { return input ? input->text() : std::string(); }

} // namespace

GuildPwdWnd::GuildPwdWnd() : GuildDialogWnd("spr_guild_pwd") {
    m_txtOld = passwordInput("txtold", GlobalString::PROMPT_PWD_OLD);
    m_txtNew = passwordInput("txtnew", GlobalString::PROMPT_PWD_NEW);
    m_txtNewAgain = passwordInput("txtnewagain", GlobalString::PROMPT_PWD_NEW_AGIN);
}

std::shared_ptr<platform::TextInput> GuildPwdWnd::passwordInput(const std::string& name, const std::string& prompt) const {
    const auto input = findPasswordInput(name);
    // The limits apply only to an input the layout has; otherwise null is returned and stored,
    // which textOf allows for.
    if (input) {
        input->setMaxChars(PWD_CHARS);
        input->setRestrict("0-9a-zA-Z");
        input->setPrompt(prompt);
    }
    return input;
}

void GuildPwdWnd::onOk(const std::shared_ptr<ClickVO>& click) {
    dispatchClick(click, CLICK_OK, Passwords{textOf(m_txtOld), textOf(m_txtNew), textOf(m_txtNewAgain)});
}

} // namespace vexar
