// Opens ChangePwdWnd on SHOW_CHANGEPWD: the cached window, or a new one, goes on the user-interface layer as
// a modal window over the dimmed windows below it.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/account/ChangePwdWnd.h"

namespace vexar {

class ShowChangePwdCMD : public ShowWindowCMD<ChangePwdWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
