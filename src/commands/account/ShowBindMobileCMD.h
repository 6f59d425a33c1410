// Opens BindMobileWnd on SHOW_BINDMOBILE: the cached window, or a new one, goes on the
// user-interface layer as a modal window over the dimmed windows below it.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/account/BindMobileWnd.h"

namespace vexar {

class ShowBindMobileCMD : public ShowWindowCMD<BindMobileWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
