/*
 * Runs one close handler, which releases the window first and then dispatches the walk back to the
 * tower.
 */
#include "mediators/floorbattle/FightFloorLoseMediator.h"

#include "mediators/floorbattle/TowerReturn.h"

namespace vexar {

FightFloorLoseMediator::FightFloorLoseMediator() {
    onClick(FightFloorLoseWnd::CLICK_CLOSE, [this] {
        closeView({.release = true});
        TowerReturn::throughCity(*m_dispatcher);
    });
}

} // namespace vexar
