// The gift viewer's mediator. OK moves the tutorial on (a step may wait for this window) and hides
// the window for its next showing; a tap on an entry opens the preview of what it gives, as a new,
// unowned copy of the configuration record (item and fragment previews show the record itself).
// Currencies open nothing.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/common/ViewGiftWnd.h"

namespace vexar {

class GiftItemVO;

class ViewGiftWndMediator : public WndMediator<ViewGiftWnd> {
public:
    ViewGiftWndMediator();

protected:
    void onRegister() override;

private:
    void preview(const GiftItemVO& gift);
};

} // namespace vexar
