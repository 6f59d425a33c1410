/*
 * Builds the dialog's own-result fields and a list of prize rows once, then refills both in
 * setData(). The slots go to the list as a collection, and the same slots are searched for the
 * player's own entry, which showOwnResult() writes with the bonus text the rows use.
 */
#include "uis/lottery/LotteryLastRecordWnd.h"

#include "global/GlobalString.h"
#include "models/vo/RankInfoVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/lottery/LotteryListItemRenderer.h"

#include <vector>

namespace vexar {
namespace {

constexpr double SILVER_X = 520;
constexpr double SILVER_Y = 452;
constexpr double LIST_X = 20;
constexpr double LIST_Y = 98;
constexpr double LIST_WIDTH = 660;
// Rows are 52 high: six with five gaps of 2 take 322 and fit, while eleven take 592 and have to
// scroll.
constexpr double LIST_HEIGHT = 328;
constexpr double ROW_GAP = 2;

} // namespace

LotteryLastRecordWnd::LotteryLastRecordWnd() : LotteryDialogWnd("spr_lottery_list") {
    const auto silver = s_commSwf().createSprite("spr_silver");
    silver->setPosition(SILVER_X, SILVER_Y);
    body()->addQuiackChild(silver);
    const LayoutParts parts(body(), "LotteryLastRecordWnd");
    m_txtRank = parts.find<platform::TextField>("txtRank");
    m_digits = LotteryTexts::findDigits(parts);
    m_txtAward = parts.find<platform::TextField>("spr_silver.txtnum");
    for (const auto& field : {m_txtRank, m_txtAward}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT,
                                              [this] { return std::make_shared<LotteryListItemRenderer>(*_swf); });
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    addQuiackChild(m_list);
}

void LotteryLastRecordWnd::setData(const LotteryVO::Slots& rows, PlayerId playerId) {
    // Taking the provider off first makes the list read the slots anew instead of keeping rows it
    // has already filled.
    m_list->setDataProvider(nullptr);
    m_list->setDataProvider(LotteryListItemRenderer::listOf(rows));
    const RankInfoVO* own = nullptr;
    for (const auto& row : rows) {
        // A slot without a winner holds the id 0, which is nobody's.
        if (row && row->userdbid != 0 && row->userdbid == playerId) {
            // Points into rows and is used before setData() returns, so it must not be kept in a
            // member. With wins in two slots the earlier one in rows is shown.
            own = row.get();
            break;
        }
    }
    showOwnResult(own);
}

// NOTE: "No Award" keeps the colour of the layout or of the last label shown.
void LotteryLastRecordWnd::showOwnResult(const RankInfoVO* own) {
    if (own) {
        LotteryTexts::showRank(m_txtRank, own->rank);
        LotteryTexts::showDigits(m_digits, LotteryTexts::digitsOf(own->rankValue));
    } else {
        if (m_txtRank) {
            m_txtRank->setText(GlobalString::NOT_AWARD);
        }
        LotteryTexts::clearDigits(m_digits);
    }
    if (m_txtAward) {
        m_txtAward->setText(own ? LotteryListItemRenderer::bonusOf(*own) : std::string("0"));
    }
}

void LotteryLastRecordWnd::dispose() {
    // Lets go of the slots while the list still exists, before the base class disposes the window.
    m_list->setDataProvider(nullptr);
    LotteryDialogWnd::dispose();
}

} // namespace vexar
