// Opens YearFeteWnd on SHOW_YEARFITE, full screen over the hidden windows below it; the cached
// window keeps what was typed.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/task/YearFeteWnd.h"

namespace vexar {

class ShowYearFeteCMD : public ShowWindowCMD<YearFeteWnd, OpenWindowOptions{.modal = true}> {};

} // namespace vexar
