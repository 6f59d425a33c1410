// The login road's windows that have mediators, registered for the object container so that
// showing them announces them: the login window, the server selection, the role window and
// character creation. They join the view group "uis".
#pragma once

namespace platform {
class ViewGroups;
}

namespace vexar {

void registerLoginViews(platform::ViewGroups& groups);

} // namespace vexar
