/*
 * Builds the points ranking window and feeds its scrolling list. The constructor lays the dialog
 * background, the layout's fixed body and the list over each other and adds a close button that
 * reports to the window's click listener. The list makes its rows through a factory, and setData
 * only swaps the records behind them, so a refill needs no rebuilding. The guilds are passed on in
 * the order given, with no sorting here.
 */
#include "uis/guildwar/GuildWarRankWnd.h"

#include "models/vo/GuildInfoVO.h"
#include "platform/display/Scale9Image.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/guildwar/GuildWarRankRenderer.h"


namespace vexar {
namespace {

struct Box {
    double x;
    double y;
    double width;
    double height;
};
// The list lies inside this box: it spans x 130 to 830 within 100 to 860, and y 170 to 540 within
// 60 to 570. Moving one calls for moving the other.
constexpr Box DIALOG{100, 60, 760, 510};
constexpr std::int32_t CLOSE_X = 822;
constexpr std::int32_t CLOSE_Y = 48;

} // namespace

GuildWarRankWnd::GuildWarRankWnd() {
    _swf = createSwf(GUILDWAR_LAYOUT);
    const auto background = s_commSwf().createS9Image("s9_dlg_bg");
    background->setPosition(DIALOG.x, DIALOG.y);
    background->setSize(DIALOG.width, DIALOG.height);
    addQuiackChild(background);
    const auto body = _swf->createSprite(getResName("spr_source_rank"));
    body->setTouchable(false);
    addQuiackChild(body);
    // The row factory captures this copy of the pointer instead of the window, so the layout stays
    // alive for as long as the list can still build rows.
    const std::shared_ptr<MySwf> layout = _swf;
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT,
                                              [layout] { return std::make_shared<GuildWarRankRenderer>(*layout); });
    m_list->setName("lstrank");
    m_list->setPosition(LIST_X, LIST_Y);
    // With rows 56 px high, one starts every 59 px, so the 370 px of the list show six whole rows
    // and 16 px of a seventh.
    m_list->setGap(ROW_GAP);
    m_list->setStretchRows(true);
    // The clip is given in the list's own coordinates, hence the zero origin; without it rows
    // would show beyond the list's edges while scrolling.
    m_list->setClipRect(platform::Rect{0, 0, LIST_WIDTH, LIST_HEIGHT});
    addQuiackChild(m_list);
    SwfHelper::getInstance().createBtn(s_commSwf(), "btn_dlg_close", "btnclose", CLOSE_X, CLOSE_Y, clickListener(),
                                       this);
}

void GuildWarRankWnd::setData(const std::vector<std::shared_ptr<GuildInfoVO>>& guilds) {
    m_list->setDataProvider(GuildWarRankRenderer::listOf(guilds));
}

void GuildWarRankWnd::dispose() {
    // The records are let go before the base class tears the window down.
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
