// What the embattle pane does: it redraws from the main troop whenever it shows, when the troop
// or the player's level changes and when the troop's power is shown; a tapped filled cell opens
// the mech preview with "Check" and "Change", a tapped empty one the mech picker for that position;
// a drop asks for the troop with the dragged pair on the cell dropped on. A drop refused (by the
// level check or by the server) is drawn over again, so the pane never shows a troop that is not.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/formation/TabEmbattle.h"

#include <memory>

namespace vexar {

class SelfModel;

class TabEmbattleMediator : public WndMediator<TabEmbattle> {
public:
    TabEmbattleMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void redraw();
    void onCellTapped(std::int32_t slot);
    void onDropped(const TabEmbattle::DropVO& drop);
    void redrawRefusedDrop();

    std::shared_ptr<SelfModel> m_selfModel;
    // A drop's request went out and neither its answer nor a refusal has come yet.
    bool m_dropPending = false;
};

} // namespace vexar
