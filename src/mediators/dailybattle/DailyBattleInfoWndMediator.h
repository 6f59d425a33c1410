// The closed daily-battle kind's mediator: closing hides the window for reuse.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/dailybattle/DailyBattleInfoWnd.h"

namespace vexar {

class DailyBattleInfoWndMediator : public WndMediator<DailyBattleInfoWnd> {
public:
    DailyBattleInfoWndMediator() {
        onClick(DailyBattleInfoWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    }
};

} // namespace vexar
