#include "uis/common/CommonViews.h"

#include "platform/container/ViewGroups.h"
#include "uis/common/MessageBox.h"

namespace vexar {

void registerCommonViews(platform::ViewGroups& groups) { groups.registerView<MessageBox>("uis"); }

} // namespace vexar
