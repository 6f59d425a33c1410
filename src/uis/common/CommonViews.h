// The windows of the toolkit that have mediators, registered for the object container so that
// showing them announces them: the message box, the wait window, the loading window and the gift
// viewer. They join the view group "uis"; the toolkit's other classes are never announced.
#pragma once

namespace platform {
class ViewGroups;
}

namespace vexar {

void registerCommonViews(platform::ViewGroups& groups);

} // namespace vexar
