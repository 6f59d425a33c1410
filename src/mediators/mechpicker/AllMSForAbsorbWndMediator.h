// What the mech picker's cards do in each mode: the view button opens the preview, the change
// button places the chosen pair in a troop (after the pilot and troop checks), assigns it to a
// training slot, seats the pilot or hands the material to the absorb tab, and the pilot button
// opens the pilot roster for the mech. The picker closes when a choice is made elsewhere (absorb,
// formation, training, pilot changes outside the on-battle mode) and redraws on pilot changes.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mechpicker/AllMSForAbsorbWnd.h"

#include <memory>

namespace vexar {

class SelfModel;

class AllMSForAbsorbWndMediator : public WndMediator<AllMSForAbsorbWnd> {
public:
    AllMSForAbsorbWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void close();
    void placeInTroop(const ShowAllMSParam& request);
    void assignTraining(const ShowAllMSParam& request);
    // The number of filled positions of the main troop.
    std::size_t mainTroopCount() const;

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
