// Opens the daily shortcuts on SHOW_FIVEWORK, modal over the dimmed windows below it.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/shortcut/FiveWorkWnd.h"

namespace vexar {

class ShowFiveWorkCMD : public ShowWindowCMD<FiveWorkWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
