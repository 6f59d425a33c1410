// The loading window while it is on the display tree: LOADGROUP_PROGRESS shows the fraction in
// its bar, LOADGROUP_COMPLETE takes it off the user-interface layer (the view manager then
// restores any modal window below). Both are ignored while no loading window is shown.
#pragma once

#include "platform/container/Bean.h"

#include <memory>

namespace vexar {

class LoadingWnd;
class TQViewManager;

class LoadingWndMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<LoadingWnd> m_view;
};

} // namespace vexar
