/*
 * Puts the title tab on the window and then lets SwipePager build the paging parts below it.
 */
#include "uis/pilot/PagedReturnWnd.h"

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr std::int32_t TITLE_X = 360;
constexpr std::int32_t TITLE_Y = 20;
// Everything below the title.
constexpr double TOUCH_Y = 80;
// Together with TOUCH_Y this makes a band from y 80 to y 640.
constexpr double TOUCH_HEIGHT = 560;

} // namespace

void PagedReturnWnd::buildPager(const std::string& title, const std::shared_ptr<platform::Sprite>& frame) {
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto tab = swf.createSprite(s_commSwf(), "spr_tabbtn_disable", TITLE_X, TITLE_Y, this);
    tab->setTouchable(false);
    // A tab without this text field is accepted and simply stays without the title.
    if (const auto caption = swf.getTextFieldByName(tab, "txtname")) {
        caption->setText(title);
    }
    SwipePager::buildPager(frame, {.y = TOUCH_Y, .height = TOUCH_HEIGHT});
}

} // namespace vexar
