/*
 * Draws the fight result when it is announced, and on close releases the window before starting
 * the walk back to the tower.
 */
#include "mediators/floorbattle/FightFloorWinMediator.h"

#include "enums/EnumEventType.h"
#include "mediators/floorbattle/TowerReturn.h"

namespace vexar {

FightFloorWinMediator::FightFloorWinMediator() {
    onClick(FightFloorWinWnd::CLICK_CLOSE, [this] {
        closeView({.release = true});
        TowerReturn::throughCity(*m_dispatcher);
    });
}

void FightFloorWinMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FIGHTRESULT, [this](const std::shared_ptr<FightResultVO>& result) {
        // Without a view the result is dropped, as nothing here keeps it for later.
        if (view()) {
            view()->setData(result);
        }
    });
}

} // namespace vexar
