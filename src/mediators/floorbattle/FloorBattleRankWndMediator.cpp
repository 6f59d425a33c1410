/*
 * Redraws the ranking from models that other code fills; the event serves as a signal and carries
 * no list.
 */
#include "mediators/floorbattle/FloorBattleRankWndMediator.h"

#include "enums/EnumEventType.h"
#include "enums/EnumRankType.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"

namespace vexar {

FloorBattleRankWndMediator::FloorBattleRankWndMediator() {
    onClick(FloorBattleRankWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void FloorBattleRankWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
}

void FloorBattleRankWndMediator::onWire(platform::Wiring& wiring) {
    // The number sent is ignored: the floor list is looked up instead, and nothing is drawn until
    // it has been cached.
    wiring.on(EnumEventType::UPDATE_RANKLIST, [this](const std::int32_t&) {
        const auto floors = m_selfModel->rankListDict.find(EnumRankType::ranktype_floor);
        if (view() && floors != m_selfModel->rankListDict.end()) {
            // The view gets a pointer to the cached entry itself.
            view()->setData(&floors->second, m_selfModel->playerVO, m_battleModel->climbFloorData);
        }
    });
}

} // namespace vexar
