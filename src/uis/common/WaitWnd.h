// The wait window: the common layout's "spr_wait" on the topmost layer, above every window, box
// and toast, while a request waits for its answer. One for the whole run, cached under "WaitWnd";
// the reset to login keeps it. ShowWaitCMD shows it; WaitWndMediator removes it and watches the
// time it stays.
#pragma once

#include "uis/common/BaseWnd.h"

namespace vexar {

class WaitWnd : public BaseWnd {
public:
    WaitWnd();
};

} // namespace vexar
