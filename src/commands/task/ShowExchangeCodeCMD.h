// Opens ExchangeCodeWnd on SHOW_EXCHANGECODE, modal over the dimmed windows below it.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/task/ExchangeCodeWnd.h"

namespace vexar {

class ShowExchangeCodeCMD
    : public ShowWindowCMD<ExchangeCodeWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
