// The return frame with a help button at the top right, whose tap raises CLICK with CLICK_HELP
// (mediators open the feature's help page). The store-review mode has no help pages, so there
// the frame has no help button.
#pragma once

#include "uis/common/WithReturnWnd.h"

namespace vexar {

class WithReturnAndHelpWnd : public WithReturnWnd {
public:
    static constexpr ClickKind<> CLICK_HELP{"CLICK_HELP"};

    explicit WithReturnAndHelpWnd(std::shared_ptr<platform::DisplayObject> background = nullptr);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;
};

} // namespace vexar
