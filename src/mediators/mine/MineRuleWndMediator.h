// The mine rules window's Confirm and close both hide it for reuse.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mine/MineRuleWnd.h"

namespace vexar {

class MineRuleWndMediator : public WndMediator<MineRuleWnd> {
public:
    MineRuleWndMediator() {
        onClick(MineRuleWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    }
};

} // namespace vexar
