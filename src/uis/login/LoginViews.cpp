#include "uis/login/LoginViews.h"

#include "platform/container/ViewGroups.h"
#include "uis/login/LoginWnd.h"
#include "uis/login/RegCharWnd.h"
#include "uis/login/RolesWnd.h"
#include "uis/login/SelectServerWnd.h"

namespace vexar {

void registerLoginViews(platform::ViewGroups& groups) {
    groups.registerView<LoginWnd>("uis").registerView<SelectServerWnd>("uis");
    groups.registerView<RegCharWnd>("uis").registerView<RolesWnd>("uis");
}

} // namespace vexar
