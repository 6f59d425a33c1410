// The frame with a return bar at the top left: background and close button of CommonBGWnd, and a
// return button (in the language's picture) whose tap raises CLICK with CLICK_RETURN. Mediators
// answer it as they answer CLICK_CLOSE.
#pragma once

#include "uis/common/CommonBGWnd.h"

namespace vexar {

class WithReturnWnd : public CommonBGWnd {
public:
    static constexpr ClickKind<> CLICK_RETURN{"CLICK_RETURN"};

    explicit WithReturnWnd(std::shared_ptr<platform::DisplayObject> background = nullptr);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;
};

} // namespace vexar
