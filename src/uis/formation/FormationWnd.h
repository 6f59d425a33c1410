// The formation window: behind one tab bar the main troop's placement (TabEmbattle, pane "0"),
// the troop technology (TabTech, "1") and the support troop (TabSupport, "2"), in a return frame
// with a help button. The window only shows panes; each tab has its own mediator. Cached as
// "FormationWnd"; ShowFormationCMD opens it.
#pragma once

#include "uis/common/TabbedFrame.h"
#include "uis/common/WithReturnAndHelpWnd.h"

#include <cstdint>

namespace vexar {

class FormationWnd : public TabbedFrame<WithReturnAndHelpWnd> {
public:
    static constexpr const char* NOT_CHANGE_PANE = "-1";
    static constexpr const char* EMBATTLE_PANE = "0";
    static constexpr const char* TECH_PANE = "1";
    static constexpr const char* SUPPORT_PANE = "2";
    // The layout of the three tabs, loaded with the group "formationgroup".
    static constexpr const char* FORMATION_LAYOUT = "formationlayout";

    FormationWnd();

    // Makes the three panes and shows the embattle pane; once, after the window's first showing.
    void buildUI();
    std::int32_t getCurrTab() const { return _tabBar->selectedIndex(); }
};

} // namespace vexar
