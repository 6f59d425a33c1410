// The skill preview's buttons: close hides it; its other button hides it and opens the mech's
// detail window on the advance tab.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/rurud/ViewSkillWnd.h"

namespace vexar {

class ViewSkillWndMediator : public WndMediator<ViewSkillWnd> {
public:
    ViewSkillWndMediator();
};

} // namespace vexar
