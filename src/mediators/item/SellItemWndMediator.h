// What the sale dialog's clicks do: any click that reaches it (confirm or close) hides the
// dialog, which stays cached; the confirm then asks the server (U2CHANEL_NMID_SellItem with the
// item's id and the count chosen).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/item/SellItemWnd.h"

namespace vexar {

class SellItemWndMediator : public WndMediator<SellItemWnd> {
public:
    SellItemWndMediator();
};

} // namespace vexar
