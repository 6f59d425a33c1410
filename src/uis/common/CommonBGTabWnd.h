// The frame of the windows with tabs and no return button (the market): background, close
// button and a tab bar centred at the top. It keeps no data: a window with data overrides
// setData and navicatTo and gives each tab its share.
#pragma once

#include "uis/common/CommonBGWnd.h"
#include "uis/common/TabbedFrame.h"

#include <cstdint>
#include <string>

namespace vexar {

class CommonBGTabWnd : public TabbedFrame<CommonBGWnd> {
public:
    CommonBGTabWnd();

    // Both centre the bar again: x = 480 - 160 x number of tabs / 2.
    void addTab(const std::string& caption, TabClass tabClass) override;
    void addTabAt(const std::string& caption, TabClass tabClass, std::int32_t index) override;
    // Makes the panels and shows the tab of that index.
    virtual void buildUI(std::int32_t firstTab = 0);

private:
    void centreTabBar();
};

} // namespace vexar
