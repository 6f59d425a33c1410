// The hangar's own buttons: closing goes back to the city (moving the tutorial on while it waits
// before the formation step), returning hides the hangar for reuse. When the hangar leaves the
// display for good, its tabs go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/hangar/HangarWnd.h"

#include <memory>

namespace vexar {

class SelfModel;

class HangarWndMediator : public WndMediator<HangarWnd> {
public:
    HangarWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onRemove() override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
