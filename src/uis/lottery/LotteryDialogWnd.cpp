/*
 * Builds the shared dialog frame in its constructor: the background, then the body symbol, then
 * the close button, a child order that keeps the later parts in front. A derived dialog finds its
 * fields through body() afterwards.
 */
#include "uis/lottery/LotteryDialogWnd.h"

#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/lottery/LotteryWnd.h"

namespace vexar {
namespace {

constexpr double CLOSE_X = LotteryDialogWnd::WIDTH - 40;
constexpr double CLOSE_Y = -14;

} // namespace

LotteryDialogWnd::LotteryDialogWnd(const std::string& symbol) {
    // On a design 1000 units wide, say, the left edge would be (1000 - 700) / 2 = 150.
    setPosition((DesignSize::kDesignWidth - WIDTH) / 2, (DesignSize::kDesignHeight - HEIGHT) / 2);
    _swf = createSwf(LotteryWnd::LOTTERY_LAYOUT, LotteryWnd::LOTTERY_FRAME_RATE);
    const auto background = s_commSwf().createS9Image("s9_dlg_bg");
    background->setSize(WIDTH, HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    m_body = _swf->createSprite(getResName(symbol));
    addQuiackChild(m_body);
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(CLOSE_X, CLOSE_Y);
    close->triggered.add(clickListener());
    addQuiackChild(close);
}

} // namespace vexar
