// Feeds the city's marquee: while the city window holds a bar, every APPEND_MARQUEE text (the
// system chat lines) is queued on it, also while the city is hidden behind other windows. Store
// review shows no marquee.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/city/MarqueePanel.h"

namespace vexar {

class MarqueePanelMediator : public WndMediator<MarqueePanel> {
protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
