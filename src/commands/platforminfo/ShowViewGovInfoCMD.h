// Opens the platform information page on SHOW_VIEWGOVINFO, modal over the dimmed settings panel.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/platforminfo/ViewGovInfoWnd.h"

namespace vexar {

class ShowViewGovInfoCMD : public ShowWindowCMD<ViewGovInfoWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
