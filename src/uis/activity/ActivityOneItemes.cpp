/*
 * Lays out four tier rows on one page and fills them from the tiers its panel passes in. The
 * constructor finds or creates the parts of each row once, and setData then changes just their
 * texts, frames and visibility, so a page can be filled again. The tiers are kept because a press
 * names a row, which clickHandler turns back into a tier for the panel's raisePress.
 */
#include "uis/activity/ActivityOneItemes.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PayAwardVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityOne.h"
#include "uis/activity/RowPress.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t GOLD_X = 400;
constexpr std::int32_t GOLD_Y_IN_ROW = 24;
// The amounts are placed by this step and not by the layout: row 0 lies at y 24 and row 3 at 3 *
// 84 + 24 = 276.
constexpr std::int32_t ROW_STEP = 84;

// Layout parts may be missing, so a null part is passed over.
template <typename Part> void showPart(const std::shared_ptr<Part>& part, bool visible) {
    if (part) {
        part->setVisible(visible);
    }
}

} // namespace

// The panel is held by reference and must outlive the page. Rows count from 0 in the code but from
// 1 in the layout's names, so cell 0 gets "bg1", "btnView1" and "btn1".
ActivityOneItemes::ActivityOneItemes(ActivityOne& panel, const char* gridSymbol) : m_panel(panel) {
    _swf = createSwf("viplayout");
    const auto grid = _swf->createSprite(getResName(gridSymbol));
    addQuiackChild(grid);
    const LayoutParts parts(grid, "ActivityOneItemes");
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t k = 0; k < CELLS; ++k) {
        const std::string number = std::to_string(k + 1);
        Cell& cell = m_cells[k];
        cell.bg = parts.find<platform::MovieClip>("bg" + number);
        cell.txtInfo = parts.find<platform::TextField>("txtInfo" + number);
        cell.imgAwardedIcon = parts.find<platform::DisplayObject>("imgAward" + number);
        cell.btnIcon = helper.configBtnHandler(grid, "btnView" + number, clickListener());
        const double x = cell.imgAwardedIcon ? cell.imgAwardedIcon->x() : 0;
        const double y = cell.imgAwardedIcon ? cell.imgAwardedIcon->y() : 0;
        // The claim button takes the stamp's place, 14 lower, as setData shows one or the other.
        // Without a stamp in the layout it lies at (0, 14). Its name must stay "btn" and the
        // number, since clickHandler finds the row by it.
        cell.btn = helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_AWARD, "btn" + number,
                                        static_cast<std::int32_t>(x), static_cast<std::int32_t>(y) + 14,
                                        clickListener(), grid.get());
        cell.sprGold = helper.createSprite(s_commSwf(), "spr_gold", GOLD_X,
                                           static_cast<std::int32_t>(k) * ROW_STEP + GOLD_Y_IN_ROW, grid.get());
        cell.txtGold = LayoutParts(cell.sprGold, "ActivityOneItemes").find<platform::TextField>("txtnum");
    }
}

// txtGold is left out because it is found inside sprGold and is hidden along with it.
void ActivityOneItemes::show(Cell& cell, bool visible) {
    showPart(cell.bg, visible);
    showPart(cell.txtInfo, visible);
    showPart(cell.imgAwardedIcon, visible);
    showPart(cell.btnIcon, visible);
    showPart(cell.btn, visible);
    showPart(cell.sprGold, visible);
}

// Tiers beyond the fourth get no row. The claimed ids are read during the call and not kept, so a
// new claim shows after the next setData.
void ActivityOneItemes::setData(std::vector<std::shared_ptr<PayAwardVO>> tiers,
                                const std::vector<std::int32_t>& claimed) {
    m_tiers = std::move(tiers);
    for (std::size_t k = 0; k < CELLS; ++k) {
        Cell& cell = m_cells[k];
        const PayAwardVO* tier = k < m_tiers.size() ? m_tiers[k].get() : nullptr;
        // This turns on both the stamp and the claim button, so the choice between them below must
        // come after it.
        show(cell, tier != nullptr);
        if (!tier) {
            continue;
        }
        if (cell.txtGold) {
            cell.txtGold->setText(std::to_string(tier->money));
        }
        const bool taken = std::find(claimed.begin(), claimed.end(), tier->id) != claimed.end();
        if (cell.bg) {
            cell.bg->gotoAndStop(taken ? 1 : 0);
        }
        showPart(cell.imgAwardedIcon, taken);
        showPart(cell.btn, !taken);
    }
}

// No click sound for a row: "btnView" and the row's number is its gift button, "btn" and the
// number its claim.
void ActivityOneItemes::clickHandler(const std::shared_ptr<ClickVO>& click) {
    const auto press = RowPress::of(click->targetName, "btnView", CELLS);
    // A row can lie past the end on a short page or hold a null tier; such a press is dropped.
    if (press && press->row < m_tiers.size() && m_tiers[press->row]) {
        m_panel.raisePress({m_tiers[press->row], press->shows});
    }
}

bool ActivityOneItemes::claimButtonShown(std::size_t cell) const {
    // The readers below answer false, or -1 for the frame, when the cell is out of range or its
    // part is missing.
    return cell < CELLS && m_cells[cell].btn && m_cells[cell].btn->visible();
}

bool ActivityOneItemes::stampShown(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].imgAwardedIcon && m_cells[cell].imgAwardedIcon->visible();
}

// The background stands for the whole row, since show switches it together with the other parts.
bool ActivityOneItemes::cellShown(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].bg && m_cells[cell].bg->visible();
}

std::int32_t ActivityOneItemes::backgroundFrame(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].bg ? m_cells[cell].bg->currentFrame() : -1;
}

} // namespace vexar
