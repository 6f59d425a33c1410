#include "commands/item/ShowViewItemCMD.h"

#include "platform/container/Injector.h"
#include "uis/item/ViewItemWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewItemCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewItemCMD::execute(const ViewItemParam& request) {
    const bool hasRecord = std::visit([](const auto& record) { return record != nullptr; }, request.item);
    if (!hasRecord) {
        return;
    }
    openWindow<ViewItemWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                            [&](ViewItemWnd& preview) { preview.setData(request); });
}

} // namespace vexar
