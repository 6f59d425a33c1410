/*
 * Draws up to four gifts and turns a press on one of them into ActivityThree's Press. The
 * constructor binds the numbered layout parts to cells once; setData then swaps the gifts and
 * setClaimed redraws every cell from them, so a claim can be shown without handing the gifts over
 * again. Presses from both kinds of button arrive in clickHandler, which finds the gift by its row
 * and calls the panel.
 */
#include "uis/activity/ActivityThreeItemes.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/LevelItemVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/RowPress.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

// A part the layout lacks is skipped, so callers need no null checks of their own.
template <typename Part> void show(const std::shared_ptr<Part>& part, bool visible) {
    if (part) {
        part->setVisible(visible);
    }
}

bool claimedIn(const std::vector<std::int32_t>& claimed, std::int32_t id) {
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

} // namespace

ActivityThreeItemes::ActivityThreeItemes(ActivityThree& panel) : m_panel(panel) {
    _swf = createSwf("viplayout");
    const auto grid = _swf->createSprite(getResName("spr_activity_item3_grid"));
    addQuiackChild(grid);
    const LayoutParts parts(grid, "ActivityThreeItemes");
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t k = 0; k < CELLS; ++k) {
        // The layout counts its parts from 1 and the cells from 0: cell 0 owns bg1, txtName1,
        // imgAward1, btnIcon1 and btn1.
        const std::string number = std::to_string(k + 1);
        Cell& cell = m_cells[k];
        cell.bg = parts.find<platform::MovieClip>("bg" + number);
        cell.txtName = parts.find<platform::TextField>("txtName" + number);
        cell.imgAward = parts.find<platform::DisplayObject>("imgAward" + number);
        cell.btnIcon = helper.configBtnHandler(grid, "btnIcon" + number, clickListener());
        // The claim button is created at the claimed mark's position, as the two take turns there.
        // Without a mark it goes to 0, 0.
        const double x = cell.imgAward ? cell.imgAward->x() : 0;
        const double y = cell.imgAward ? cell.imgAward->y() : 0;
        cell.btn = helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_AWARD, "btn" + number,
                                        static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), clickListener(),
                                        grid.get());
    }
}

void ActivityThreeItemes::setData(std::vector<std::shared_ptr<LevelItemVO>> gifts,
                                  const std::vector<std::int32_t>& claimed) {
    // setClaimed draws from m_gifts, so the new gifts must be in place before it runs.
    m_gifts = std::move(gifts);
    setClaimed(claimed);
}

// Rewrites all four cells, hidden ones included, because a pooled page still carries the state of
// its last use.
void ActivityThreeItemes::setClaimed(const std::vector<std::int32_t>& claimed) {
    for (std::size_t k = 0; k < CELLS; ++k) {
        Cell& cell = m_cells[k];
        // A short last page leaves cells without a gift: with 2 gifts, cells 2 and 3 get null and
        // are hidden.
        const LevelItemVO* gift = k < m_gifts.size() ? m_gifts[k].get() : nullptr;
        show(cell.bg, gift != nullptr);
        show(cell.txtName, gift != nullptr);
        show(cell.btnIcon, gift != nullptr);
        if (!gift) {
            show(cell.imgAward, false);
            show(cell.btn, false);
            continue;
        }
        const bool taken = claimedIn(claimed, gift->id);
        if (cell.txtName) {
            cell.txtName->setText(gift->txt);
        }
        if (cell.bg) {
            cell.bg->gotoAndStop(taken ? 1 : 0);
        }
        // The mark and the claim button are exact opposites, so a cell with a gift shows one or
        // the other.
        show(cell.imgAward, taken);
        show(cell.btn, !taken);
    }
}

void ActivityThreeItemes::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // "btnIcon" and the row's number: the preview; "btn" and the number: the claim.
    const auto press = RowPress::of(click->targetName, "btnIcon", CELLS);
    // The row is checked against the gifts held and not only against CELLS, as a short page has
    // fewer gifts than cells.
    if (press && press->row < m_gifts.size() && m_gifts[press->row]) {
        m_panel.raisePress({m_gifts[press->row], press->shows});
    }
}

// False for a cell out of range or without a button, as well as for a hidden button; markShown and
// cellShown answer in the same way.
bool ActivityThreeItemes::claimButtonShown(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].btn && m_cells[cell].btn->visible();
}

bool ActivityThreeItemes::markShown(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].imgAward && m_cells[cell].imgAward->visible();
}

// The background stands for the whole cell, because setClaimed shows it exactly when the cell has
// a gift.
bool ActivityThreeItemes::cellShown(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].bg && m_cells[cell].bg->visible();
}

} // namespace vexar
