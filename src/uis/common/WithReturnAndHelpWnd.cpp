/*
 * Adds the help button to the return frame and turns its tap into CLICK_HELP.
 */
#include "uis/common/WithReturnAndHelpWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

// 68 left of the close button.
constexpr std::int32_t kHelpX = 827;
constexpr std::int32_t kHelpY = 16;

} // namespace

WithReturnAndHelpWnd::WithReturnAndHelpWnd(std::shared_ptr<platform::DisplayObject> background)
    : WithReturnWnd(std::move(background)) {
    if (!GlobalConfig::g_bForAudit) {
        // The shift moves the button right by as much as the return bar moves left.
        SwfHelper::getInstance().createBtn(s_commSwf(), "btn_help", "btnhelp", kHelpX + wideShift(), kHelpY,
                                           clickListener(), this);
    }
}

void WithReturnAndHelpWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base handler runs first, so the return button keeps working.
    WithReturnWnd::clickHandler(click);
    if (click->targetName == "btnhelp") {
        dispatchClick(click, CLICK_HELP);
    }
}

} // namespace vexar
