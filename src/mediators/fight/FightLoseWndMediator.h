// The defeat window's mediator: refills the window on late awards, leads back by the fight's kind
// (a campaign fight always through the family and chapter windows to the stage map), fights the
// stage again without checks (with no stage to fight, "Again" leads back as Confirm does), and
// opens the shortcut's feature over the city once the player's level reaches its gate.
#pragma once

#include "mediators/WndMediator.h"
#include "platform/events/DeferredEvent.h"
#include "uis/fight/FightLoseWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class FightModel;
class SelfModel;

class FightLoseWndMediator : public WndMediator<FightLoseWnd> {
public:
    FightLoseWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void goBack();
    void retry();
    // Below the gate (0 for none) the level alert; else the city, then the feature's group and event.
    void shortcut(std::int32_t gate, const char* group, platform::DeferredEvent feature);
    void close();

    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
