// What the box-opening dialog's clicks do: any click that reaches it (confirm or close) hides the
// dialog, which stays cached; the confirm then asks the server (U2CHANEL_NMID_OpenItemEx with the
// item's id and the count chosen).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/item/OpenItemWnd.h"

namespace vexar {

class OpenItemWndMediator : public WndMediator<OpenItemWnd> {
public:
    OpenItemWndMediator();
};

} // namespace vexar
