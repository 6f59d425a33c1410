/*
 * Lays out the ranking dialog and fills its list. The constructor joins the list to the m_rows
 * collection, so setData changes the rows by replacing that collection's contents. It then looks
 * for the player's own place among the same rows and writes the highest floor from the tower
 * state. The list makes its row renderers through a factory that draws on this window's layout,
 * and dispose parts the list from the collection before the base class cleans up.
 */
#include "uis/floorbattle/FloorBattleRankWnd.h"

#include "global/GlobalString.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/RankInfoVO.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/DesignSize.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/floorbattle/FloorBattleRankItemRenderer.h"

#include <algorithm>
#include <any>
#include <string>

namespace vexar {
namespace {

constexpr double kDialogWidth = 520;
constexpr double kDialogHeight = 560;
constexpr double kCloseX = 492;
constexpr double kCloseY = -16;
constexpr double kListX = 20;
constexpr double kListY = 140;
constexpr double kListWidth = 480;
constexpr double kListHeight = 400;

} // namespace

FloorBattleRankWnd::FloorBattleRankWnd() {
    _swf = createSwf(LAYOUT);
    setPosition((DesignSize::kDesignWidth - kDialogWidth) / 2, (DesignSize::kDesignHeight - kDialogHeight) / 2);
    const auto dialog = _swf->createSprite(getResName("spr_floor_rank"));
    addQuiackChild(dialog);
    const LayoutParts parts(dialog, "FloorBattleRankWnd");
    m_txtRank = parts.find<platform::TextField>("txtRank");
    m_txtBattleLv = parts.find<platform::TextField>("txtBattleLv");
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(kCloseX, kCloseY);
    close->triggered.add(clickListener());
    addQuiackChild(close);
    platform::LayoutLibrary* towerLayout = _swf.get();
    m_rows = std::make_shared<platform::ListCollection>();
    // The factory keeps a plain pointer to the layout that _swf owns, so it must not run after
    // _swf is gone.
    m_list = std::make_shared<platform::List>(juggler(), kListWidth, kListHeight, [towerLayout] {
        return std::make_shared<FloorBattleRankItemRenderer>(*towerLayout);
    });
    m_list->setPosition(kListX, kListY);
    m_list->setGap(ROW_GAP);
    m_list->setStretchRows(true);
    m_list->setSelectable(false);
    m_list->setDataProvider(m_rows);
    addQuiackChild(m_list);
}

void FloorBattleRankWnd::setData(const Rows* rows, const std::shared_ptr<PlayerVO>& player,
                                 const std::shared_ptr<ClimbFloorDataVO>& tower) {
    if (!rows) {
        return;
    }
    // The collection takes std::any items, so each row's shared pointer is wrapped in one; the
    // records themselves are not copied.
    std::vector<std::any> items(rows->begin(), rows->end());
    m_rows->setData(std::move(items));
    if (m_txtRank) {
        const auto own = std::ranges::find_if(*rows, [&](const std::shared_ptr<RankInfoVO>& row) {
            // Null rows are passed over, and a null player matches no row, which gives the NO_RANK
            // text.
            return row && player && row->userdbid == player->dbID;
        });
        m_txtRank->setText(own == rows->end() ? GlobalString::NO_RANK : std::to_string((*own)->rank));
    }
    if (m_txtBattleLv && tower) {
        m_txtBattleLv->setText(GlobalString::generateString(GlobalString::COUNT_FLOOR, tower->nmaxfloor));
    }
}

void FloorBattleRankWnd::dispose() {
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
