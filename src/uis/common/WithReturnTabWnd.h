// The return frame with a tab bar at the top left and one panel per tab; a bar of many tabs is
// shrunk to end before the frame's help and close buttons. A window whose panels show its record
// builds on RecordTabs<WithReturnTabWnd, Record>.
#pragma once

#include "uis/common/TabbedFrame.h"
#include "uis/common/WithReturnWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class WithReturnTabWnd : public TabbedFrame<WithReturnWnd> {
public:
    explicit WithReturnTabWnd(std::shared_ptr<platform::DisplayObject> background = nullptr);

    // Makes the panels, fits the tab bar and shows tab "0".
    virtual void buildUI();
    // The index of the selected tab.
    virtual std::int32_t getCurrTab() const;

private:
    void fitTabBar();
};

} // namespace vexar
