// Opens the mine rules on SHOW_MINERULE, a dialog over the dimmed windows below it.
#pragma once

#include "uis/mine/MineRuleWnd.h"
#include "commands/common/ShowWindowCMD.h"

namespace vexar {

class ShowMineRuleCMD : public ShowWindowCMD<MineRuleWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
