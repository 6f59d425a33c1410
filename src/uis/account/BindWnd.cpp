/*
 * Sends the name and password fields as one Account when "btnbind" is clicked, without checking
 * their content.
 */
#include "uis/account/BindWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"

namespace vexar {

BindWnd::BindWnd()
    : AccountWnd(getResName("spr_bind"), "BindWnd", {"btnbind", "btnclose"},
                 {{"btnbind", GlobalString::BTNNAME_BIND}}),
      m_txtName(input("txtname", LETTERS_AND_DIGITS)), m_txtPwd(passwordInput("txtpwd")) {}

void BindWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // Runs for each click, since "btnclose" is handled only there.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnbind") {
        dispatchClick(click, CLICK_BIND, Account{textOf(m_txtName), textOf(m_txtPwd)});
    }
}

} // namespace vexar
