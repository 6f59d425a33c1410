// The return frame with a tab bar at the top left and one panel per tab; a bar of many tabs is
// shrunk to end before the frame's help and close buttons. The window's data
// (setData) is handed to the panel of every tab shown, through the panel's setData; a window that
// shapes its data per tab does that in its own navicatTo, or passes it to getCurrTab() itself.
#pragma once

#include "uis/common/TabbedFrame.h"
#include "uis/common/WithReturnWnd.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class WithReturnTabWnd : public TabbedFrame<WithReturnWnd> {
public:
    explicit WithReturnTabWnd(std::shared_ptr<platform::DisplayObject> background = nullptr);

    // Makes the panels, fits the tab bar and shows tab "0".
    virtual void buildUI();
    // Shows the tab, then hands it the window's data when some has been stored.
    void navicatTo(const std::string& tabId) override;
    // Only stores the value for the tabs shown from now on.
    void setData(const std::any& data) override;
    // The index of the selected tab.
    virtual std::int32_t getCurrTab() const;
    const std::any& data() const { return _data; }

protected:
    std::any _data;

private:
    void fitTabBar();
};

} // namespace vexar
