// The rules of the mines: the rules page of the layout in the player's language with a Confirm
// button, which closes the window as its close button does. Cached as "MineRuleWnd".
#pragma once

#include "uis/common/BaseWnd.h"

namespace vexar {

class MineRuleWnd : public BaseWnd {
public:
    MineRuleWnd();

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;
};

} // namespace vexar
