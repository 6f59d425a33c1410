// Opens BindWnd on SHOW_BIND: the cached window, or a new one, goes on the user-interface layer as a
// modal window over the dimmed windows below it.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/account/BindWnd.h"

namespace vexar {

class ShowBindWndCMD : public ShowWindowCMD<BindWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
