#include "mediators/common/LoadingWndMediator.h"

#include "enums/EnumEventType.h"
#include "platform/log/Log.h"

namespace vexar {

void LoadingWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::LOADGROUP_PROGRESS, [this](const platform::Event& event) {
        if (!view()) {
            return;
        }
        if (const auto* fraction = event.dataAs<double>()) {
            view()->setProgress(*fraction);
        } else {
            platform::logWarning("LoadingWndMediator: LOADGROUP_PROGRESS without a fraction");
        }
    });
    wiring.on(EnumEventType::LOADGROUP_COMPLETE, [this](const platform::Event&) { closeView(); });
}

} // namespace vexar
