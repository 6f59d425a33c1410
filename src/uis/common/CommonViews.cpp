/*
 * Registers four window classes with the group object it is given, all under the name "uis", and
 * keeps no reference to it afterwards.
 */
#include "uis/common/CommonViews.h"

#include "platform/container/ViewGroups.h"
#include "uis/common/LoadingWnd.h"
#include "uis/common/MessageBox.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/WaitWnd.h"

namespace vexar {

void registerCommonViews(platform::ViewGroups& groups) {
    groups.registerView<MessageBox>("uis").registerView<WaitWnd>("uis").registerView<LoadingWnd>("uis");
    groups.registerView<ViewGiftWnd>("uis");
}

} // namespace vexar
