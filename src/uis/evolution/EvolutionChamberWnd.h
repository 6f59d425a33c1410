// The evolution chamber: a full-screen return frame with a help button and four panes behind its
// tabs, training (TabTraining), smelting (TabSmelt), mech reset (TabReset) and the charge
// positions of a mech (TabCharge). The charge pane is refused, with NO_ADVANCE_VEXAR, while the
// player has no advanced mech. The chamber data (an EvolutionChamberData) goes to the pane shown.
// Cached as "EvolutionChamberWnd"; ShowEvolutionCMD opens and fills it.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

struct EvolutionChamberData;

class EvolutionChamberWnd : public RecordTabs<WithReturnTabWnd, std::shared_ptr<EvolutionChamberData>> {
public:
    static constexpr const char* NOT_CHANGE_PANE = "-1";
    static constexpr const char* TRAINING_PANE = "0";
    static constexpr const char* SMELT_PANE = "1";
    static constexpr const char* RESET_PANE = "2";
    // The layout library of the four panes, loaded with the group "pilotgroup".
    static constexpr const char* PILOT_LAYOUT = "pilotlayout";

    static constexpr ClickKind<> CLICK_HELP{"CLICK_HELP"};
    // The charge pane was asked for while no mech of the player is advanced.
    static constexpr ClickKind<> NO_ADVANCE_VEXAR{"NO_ADVANCE_VEXAR"};

    EvolutionChamberWnd();

    // Shows the pane ("0" to "3"); a negative pane changes nothing, a refused charge pane leaves
    // the pane shown and its tab as they were.
    void navicatTo(const std::string& tabId) override;
    // Keeps the record, selects its tabIndex and hands it to the pane then shown.
    void setData(const std::shared_ptr<EvolutionChamberData>& data) override;
    // The record last applied, or null.
    std::shared_ptr<EvolutionChamberData> chamberData() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // Shows the pane unless it is refused; whether it shows now.
    bool selectPane(std::int32_t pane);
    bool hasAdvancedMech() const;
    void refuseChargePane();

    // Set while the tab bar is put back after a refusal, so its change does not navigate.
    bool m_reverting = false;
};

} // namespace vexar
