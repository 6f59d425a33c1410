// Opens RenameWnd on SHOW_RENAME, a dialog over the dimmed settings panel.
#pragma once

#include "commands/common/ShowWindowCMD.h"
#include "uis/set/RenameWnd.h"

namespace vexar {

class ShowRenameCMD : public ShowWindowCMD<RenameWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};

} // namespace vexar
