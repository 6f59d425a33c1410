/*
 * Relays load progress to the loading window and closes it when the group is complete; progress
 * without a view is dropped.
 */
#include "mediators/common/LoadingWndMediator.h"

#include "enums/EnumEventType.h"

namespace vexar {

void LoadingWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::LOADGROUP_PROGRESS, [this](double fraction) {
        if (view()) {
            view()->setProgress(fraction);
        }
    });
    wiring.on(EnumEventType::LOADGROUP_COMPLETE, [this] { closeView(); });
}

} // namespace vexar
