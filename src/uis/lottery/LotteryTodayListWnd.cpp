/*
 * Fills the dialog that lists today's prize slots. The constructor puts an empty list on it, whose
 * rows are built from the dialog's own layout; setData then gives that list a new collection for
 * each set of slots.
 */
#include "uis/lottery/LotteryTodayListWnd.h"

#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/MySwf.h"
#include "uis/lottery/LotteryTodayListItemRenderer.h"

#include <vector>

namespace vexar {
namespace {

constexpr double LIST_X = 20;
constexpr double LIST_Y = 98;
constexpr double LIST_WIDTH = 660;
constexpr double LIST_HEIGHT = 388;
constexpr double ROW_GAP = 2;

} // namespace

LotteryTodayListWnd::LotteryTodayListWnd() : LotteryDialogWnd("spr_lottery_today_list") {
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT,
                                              [this] { return std::make_shared<LotteryTodayListItemRenderer>(*_swf); });
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    addQuiackChild(m_list);
}

void LotteryTodayListWnd::setData(const LotteryVO::Slots& rows) {
    m_list->setDataProvider(LotteryTodayListItemRenderer::listOf(rows));
}

void LotteryTodayListWnd::dispose() {
    // The list lets go of its rows' data before the base class takes the dialog down.
    m_list->setDataProvider(nullptr);
    LotteryDialogWnd::dispose();
}

} // namespace vexar
