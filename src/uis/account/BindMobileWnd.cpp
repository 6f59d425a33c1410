/*
 * Turns button clicks into typed messages, reading the fields at the moment of the click, so a
 * listener gets their current text.
 */
#include "uis/account/BindMobileWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"

namespace vexar {

BindMobileWnd::BindMobileWnd()
    : AccountWnd(getResName("spr_bind_mobile"), "BindMobileWnd", {"btnsms", "btnbind", "btnclose"},
                 {{"btnsms", GlobalString::BTNNAME_SMS}, {"btnbind", GlobalString::BTNNAME_BIND}}),
      m_txtMobile(input("txtmobile", DIGITS)), m_txtSms(input("txtsms", LETTERS_AND_DIGITS)) {}

void BindMobileWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base sees each click first; "btnclose" has no branch here and is left to it.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnsms") {
        dispatchClick(click, CLICK_SMS, textOf(m_txtMobile));
    } else if (click->targetName == "btnbind") {
        dispatchClick(click, CLICK_BIND, Binding{textOf(m_txtMobile), textOf(m_txtSms)});
    }
}

} // namespace vexar
