/*
 * Adds the return bar and its button to the common frame and turns the button's tap into
 * CLICK_RETURN.
 */
#include "uis/common/WithReturnWnd.h"

#include "common/ClickVO.h"
#include "platform/display/Image.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr std::int32_t kBarY = 3;
constexpr std::int32_t kReturnX = 5;
constexpr std::int32_t kReturnY = 12;

} // namespace

WithReturnWnd::WithReturnWnd(std::shared_ptr<platform::DisplayObject> background)
    : CommonBGWnd(std::move(background)) {
    auto bar = s_commSwf().createImage("img_return_bg");
    // The bar is only a picture, so it takes no taps. It is added before the button, which
    // therefore lies on top.
    bar->setTouchable(false);
    // Bar and button share this shift and so stay together on wide screens.
    bar->setPosition(-wideShift(), kBarY);
    addQuiackChild(std::move(bar));
    SwfHelper::getInstance().createBtn(s_commSwf(), getResName("btn_return"), "btnreturn",
                                       kReturnX - wideShift(), kReturnY, clickListener(), this);
}

void WithReturnWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    CommonBGWnd::clickHandler(click);
    if (click->targetName == "btnreturn") {
        dispatchClick(click, CLICK_RETURN);
    }
}

} // namespace vexar
