// What the pilot preview's buttons do, by the action each carries: dismissing the pilot (refused
// for the only pilot and for a pilot in the main or help troop, else confirmed with the text its
// washes, talents and rank call for), opening the pilot list in change mode for the preview's
// mech, opening the wash pane (refused for the default pilot and below level 10, when the preview
// stays open), putting the pilot into the mech, or asking to confirm an exchange for it. After
// an action the preview hides for reuse.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/pilot/ViewPilotWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class PilotVO;
class SelfModel;

class ViewPilotWndMediator : public WndMediator<ViewPilotWnd> {
public:
    // The player level from which the wash pane opens.
    static constexpr std::int32_t STUDY_LEVEL = 10;

    ViewPilotWndMediator();

    // The confirmation text of dismissing the pilot.
    static std::string fireConfirmation(const PilotVO& pilot);

protected:
    void onInject(platform::Injector& injector) override;

private:
    void act(ViewPilotParam::Action action);
    // False when the preview is to stay open under a refusal.
    bool study(const PilotVO& pilot);
    void fire(const PilotVO& pilot);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
