/*
 * Lays out the frame its derived windows share: the layout library is created first, then the
 * window's sprite from it, then the two edge buttons.
 */
#include "uis/transcript/TranscriptFrameWnd.h"

#include "global/GameSession.h"
#include "platform/num/Number.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>

namespace vexar {
namespace {

constexpr std::int32_t CLOSE_X = 895;
constexpr std::int32_t CLOSE_Y = 16;
constexpr std::int32_t RETURN_X = 5;
constexpr std::int32_t RETURN_Y = 12;

} // namespace

TranscriptFrameWnd::TranscriptFrameWnd(std::string_view symbol) {
    _swf = createSwf(LAYOUT, LAYOUT_FRAME_RATE);
    m_layout = _swf->createSprite(getResName(symbol));
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    // The buttons move apart on the wide stage: close goes from 895 to 983, return from 5 to -83.
    helper.createCloseBtn(s_commSwf(), CLOSE_X + wideShift(), CLOSE_Y, clickListener(), this);
    helper.createBtn(s_commSwf(), getResName("btn_return"), "btnreturn", RETURN_X - wideShift(), RETURN_Y,
                     clickListener(), this);
}

std::int32_t TranscriptFrameWnd::wideShift() {
    // The width is read at construction, so the buttons keep the places they got then.
    const bool wide = GameSession::windows().stageWidth == DesignSize::kWideStageWidth;
    return wide ? platform::num::toInt32(DesignSize::kWideShift) : 0;
}

} // namespace vexar
