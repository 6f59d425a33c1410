// What the mech preview's buttons do: each click first hides the preview for reuse, then the
// action the request names for that button runs: the detail screen, selling (after a
// confirmation) or selling every silver mech, a troop position (after the pilot and troop
// checks), a material for the absorb tab, a training slot, seating a pilot, the egg window, an
// exchange (after a confirmation), or the picker to change a troop position.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mechpicker/ViewMSWnd.h"

#include <memory>

namespace vexar {

class SelfModel;

class ViewMSWndMediator : public WndMediator<ViewMSWnd> {
public:
    ViewMSWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void left(const ViewMSParam& request);
    void middle(const ViewMSParam& request);
    void right(const ViewMSParam& request);
    void placeInTroop(const ViewMSParam& request);
    void showDetail(const ViewMSParam& request, bool loadFirst);
    // The mech's name in its quality's colour, for a confirmation.
    static std::string colouredName(const VexarVO& mech);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
