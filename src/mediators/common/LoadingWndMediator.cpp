#include "mediators/common/LoadingWndMediator.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "uis/common/LoadingWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void LoadingWndMediator::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void LoadingWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<LoadingWnd>([this](const std::shared_ptr<LoadingWnd>& window) { m_view = window; });
    wiring.onViewRemoved<LoadingWnd>([this](const std::shared_ptr<LoadingWnd>&) { m_view.reset(); });
    wiring.on(EnumEventType::LOADGROUP_PROGRESS, [this](double fraction) {
        if (m_view) {
            m_view->setProgress(fraction);
        }
    });
    wiring.on(EnumEventType::LOADGROUP_COMPLETE, [this] {
        if (m_view) {
            m_viewManager->removeView(m_view, TQViewManager::UI_LAYER);
        }
    });
}

} // namespace vexar
