/*
 * Sends both password fields in one Passwords value when "btnchange" is clicked; they are not
 * compared here, so the two may differ.
 */
#include "uis/account/ChangePwdWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"

namespace vexar {

// The one symbol of the three without language variants.
ChangePwdWnd::ChangePwdWnd()
    : AccountWnd("spr_changepwd", "ChangePwdWnd", {"btnchange", "btnclose"},
                 {{"btnchange", GlobalString::CHANGE_PWD}}),
      m_txtPwd(passwordInput("txtpwd")), m_txtPwd2(passwordInput("txtpwd2")) {}

void ChangePwdWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // Called before the name is tested, so that "btnclose" reaches the base too.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnchange") {
        dispatchClick(click, CLICK_CHANGE, Passwords{textOf(m_txtPwd), textOf(m_txtPwd2)});
    }
}

} // namespace vexar
