/*
 * Lays the background first and then the close button, so the button stands over the picture. The
 * button's place depends on the stage width at construction, which wideShift turns into an offset.
 */
#include "uis/common/CommonBGWnd.h"

#include "global/GameSession.h"
#include "platform/display/DisplayObject.h"
#include "platform/num/Number.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

// The background covers the 1136-wide stage from 88 left of the design's origin.
constexpr double kBackgroundScale = 1.109;
constexpr std::int32_t kCloseX = 895;
constexpr std::int32_t kCloseY = 16;

} // namespace

CommonBGWnd::CommonBGWnd(std::shared_ptr<platform::DisplayObject> background) {
    if (!background) {
        background = s_commSwf().createImage("img_common_bg");
    }
    background->setScale(kBackgroundScale);
    background->setX(-DesignSize::kWideShift);
    addQuiackChild(std::move(background));
    // The x is 895 on the 960-wide stage and 895 + 88 = 983 on the 1136-wide one.
    SwfHelper::getInstance().createCloseBtn(s_commSwf(), kCloseX + wideShift(), kCloseY, clickListener(),
                                            this);
}

std::int32_t CommonBGWnd::wideShift() {
    // An exact match: a stage of another width gets no shift.
    const bool wide = GameSession::windows().stageWidth == DesignSize::kWideStageWidth;
    return wide ? platform::num::toInt32(DesignSize::kWideShift) : 0;
}

} // namespace vexar
