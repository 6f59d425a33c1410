/*
 * Hosts the list of mine events in a framed window and turns a row's button press into a window
 * click. The list makes its rows through a factory whose callback leads to beatBack, which sends
 * the row's event out on a borrowed click record. The log belongs to the caller and is bound, not
 * copied.
 */
#include "uis/mine/MineBattleInfoWnd.h"

#include "common/ClickVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/ui/List.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/mine/MineBattleItemRenderer.h"

namespace vexar {
namespace {

constexpr double X = 80;
constexpr double Y = 60;
// The list is a child of the window, not of the frame, so its place is measured from the window's
// corner.
constexpr double LIST_X = 21;
constexpr double LIST_Y = 74;
constexpr double ROW_GAP = 9;

} // namespace

MineBattleInfoWnd::MineBattleInfoWnd() {
    setPosition(X, Y);
    const auto frame = s_commSwf().createSprite(getResName("spr_minebattle_info"));
    addQuiackChild(frame);
    if (const auto close = LayoutParts(frame, "MineBattleInfoWnd").find<platform::Button>("btnclose")) {
        close->triggered.add(clickListener());
    }
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT, [this] {
        return std::make_shared<MineBattleItemRenderer>([this](const std::shared_ptr<MsgEventVO>& event) { beatBack(event); });
    });
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    m_list->setStretchRows(true);
    addQuiackChild(m_list);
}

void MineBattleInfoWnd::setData(const std::shared_ptr<platform::ListCollection>& events) {
    // Opening the window again with the log already bound leaves the list as it is.
    if (m_list->dataProvider() != events) {
        m_list->setDataProvider(events);
    }
}

void MineBattleInfoWnd::beatBack(const std::shared_ptr<MsgEventVO>& event) {
    const auto keepAlive = protect();
    playSound("button");
    // The row's callback brings only an event, so a click record is borrowed for the dispatch. It
    // goes back to the pool straight after, so a listener must not keep it.
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    dispatchClick(click, CLICK_BEATBACK, event);
    pool.returnObject(click);
}

void MineBattleInfoWnd::dispose() {
    // Unbinds the list from the log before the window itself is disposed.
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
