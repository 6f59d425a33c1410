// What the pilot list's clicks do: close goes back to the city, return hides the list for reuse;
// a card opens the pilot's preview, its wash pane or the mech picker in drive mode, or puts its
// pilot into the list's mech; an empty place opens the school from level 10 on. The list follows
// UPDATE_PILOT_LIST, and a change-mode list closes on REMOVE_ALLPILOT (a pilot went into or out
// of a mech).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/pilot/AllPilotWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;

class AllPilotWndMediator : public WndMediator<AllPilotWnd> {
public:
    // The player level from which the school opens.
    static constexpr std::int32_t SCHOOL_LEVEL = 10;

    AllPilotWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void backToCity();
    void changePilot(const PilotChangeVO& change);
    void pickMech(std::int32_t pilotDbid);
    void openSchool();
    void removePilot(std::uint32_t mechDbid);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
