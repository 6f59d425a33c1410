// The titles window's mediator: an upgrade asked for once the player's honour meets the title's
// requirement (an alert otherwise), the redraw after an upgrade, the way back to the arena (return)
// or the city (close).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/arena/TitleUpgradeWnd.h"

#include <memory>

namespace vexar {

class ArenaModel;
class SelfModel;

class TitleUpgradeWndMediator : public WndMediator<TitleUpgradeWnd> {
public:
    TitleUpgradeWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void upgrade(const TitleVO& title);

    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
