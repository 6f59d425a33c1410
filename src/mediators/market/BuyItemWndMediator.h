// What the buy dialog's clicks do: any click that reaches it (confirm or close) hides the dialog,
// which stays cached; the confirm then asks the server (U2CHANEL_NMID_BuyItem with the row's own
// id and the count chosen).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/market/BuyItemWnd.h"

namespace vexar {

class BuyItemWndMediator : public WndMediator<BuyItemWnd> {
public:
    BuyItemWndMediator();
};

} // namespace vexar
