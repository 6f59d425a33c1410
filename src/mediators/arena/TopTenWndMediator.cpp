/*
 * Redraws the dialog from ArenaModel's rankList on UPDATE_RANK_LIST, an event that carries no
 * rows, so the list must be in the model before it is raised.
 */
#include "mediators/arena/TopTenWndMediator.h"

#include "enums/EnumEventType.h"
#include "models/ArenaModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"

namespace vexar {

TopTenWndMediator::TopTenWndMediator() {
    onClick(TopTenWnd::CLICK_CLOSE, [this] { closeView({.release = true}); });
}

void TopTenWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_arenaModel);
}

void TopTenWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_RANK_LIST, [this] {
        if (view()) {
            view()->setData(m_arenaModel->rankList);
        }
    });
}

} // namespace vexar
