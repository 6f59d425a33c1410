/*
 * Registers three window classes with the view groups under the name "uis", chaining the calls on
 * what each returns.
 */
#include "uis/account/AccountViews.h"

#include "platform/container/ViewGroups.h"
#include "uis/account/BindMobileWnd.h"
#include "uis/account/BindWnd.h"
#include "uis/account/ChangePwdWnd.h"

namespace vexar {

void registerAccountViews(platform::ViewGroups& groups) {
    groups.registerView<BindMobileWnd>("uis").registerView<ChangePwdWnd>("uis").registerView<BindWnd>("uis");
}

} // namespace vexar
