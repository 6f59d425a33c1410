// The account windows of the "ios" edition, registered for the object container so that showing
// them announces them to their mediators: the binding, bind-mobile and change-password windows,
// in the view group "uis".
#pragma once

namespace platform {
class ViewGroups;
}

namespace vexar {

void registerAccountViews(platform::ViewGroups& groups);

} // namespace vexar
