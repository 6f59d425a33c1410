// What the hangar's all-mechs tab does with its cards: the picture opens the mech preview with
// its sell and more buttons, the set button the mech detail screen on the pane it showed last, and
// the pilot button the pilot roster to put a pilot into that mech. While the tab shows, changes
// of the mechs and the pilots redraw it on the page it is on.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/hangar/TabAllMS.h"

#include <memory>

namespace vexar {

class SelfModel;

class TabAllMSMediator : public WndMediator<TabAllMS> {
public:
    TabAllMSMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refresh();

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
