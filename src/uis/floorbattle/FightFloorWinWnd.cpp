/*
 * Shows what a won floor paid out. The constructor builds the dialog and puts a hidden award strip
 * on it; setData writes the two amounts, hands the awards to showAwards and then plays the
 * opening. showAwards picks the strip's frame by the number of awards and gets its cells from
 * cellAt, which keeps a found cell in m_cells, so repeated setData calls reuse the same icons. The
 * confirm button leaves as CLICK_CLOSE.
 */
#include "uis/floorbattle/FightFloorWinWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/FightResultVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/floorbattle/FloorResultOpening.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double kItemsX = 180;
constexpr double kItemsY = 250;

// A count of 3 turns "Ore" into "Orex3"; a count of 1 or less shows the bare name.
std::string awardName(const FightAwardEntry& entry) {
    return entry.count > 1 ? entry.name + "x" + std::to_string(entry.count) : entry.name;
}

} // namespace

FightFloorWinWnd::FightFloorWinWnd() {
    _swf = createSwf(FIGHT_LAYOUT);
    m_dialog = s_commSwf().createSprite(getResName("spr_floorbattle_win_dlg"));
    addQuiackChild(m_dialog);
    const LayoutParts parts(m_dialog, "FightFloorWinWnd");
    m_txtYueli = parts.find<platform::TextField>("spYueli.txtnum");
    m_txtSilver = parts.find<platform::TextField>("sprSilver.txtnum");
    const SwfHelper& helper = SwfHelper::getInstance();
    if (const auto button = helper.configBtnHandler(m_dialog, "btnmiddle", clickListener())) {
        helper.setCaption(*button, GlobalString::BTNNAME_OK);
    }
    m_items = _swf->createMovieClip("mc_items");
    m_items->setName("mc_items");
    m_items->setX(kItemsX);
    m_items->setY(kItemsY);
    m_items->gotoAndStop(0);
    m_items->setVisible(false);
    m_dialog->addQuiackChild(m_items);
}

void FightFloorWinWnd::setData(const std::shared_ptr<FightResultVO>& result) {
    // A default-made record stands in for null, so the texts and awards are redrawn by the same
    // path in both cases.
    static const FightResultVO nothingWon;
    const FightResultVO& shown = result ? *result : nothingWon;
    if (m_txtYueli) {
        m_txtYueli->setText(std::to_string(shown.yueli));
    }
    if (m_txtSilver) {
        m_txtSilver->setText(std::to_string(shown.silver));
    }
    showAwards(shown);
    FloorResultOpening::play(m_dialog);
}

void FightFloorWinWnd::showAwards(const FightResultVO& result) {
    const std::size_t count = result.vecAward ? result.vecAward->size() : 0;
    m_items->setVisible(count > 0);
    if (count == 0) {
        return;
    }
    // Two awards give frame 1; six are capped at four and give frame 3, so the last two are not
    // shown. The early return above keeps an empty list from asking for frame -1.
    m_items->gotoAndStop(static_cast<int>(std::min(count, AWARD_CELLS)) - 1);
    for (std::size_t i = 0; i < AWARD_CELLS; ++i) {
        Cell& cell = cellAt(i);
        if (!cell.cell) {
            continue;
        }
        // Cells past the count are hidden, since an earlier call may have filled them.
        cell.cell->setVisible(i < count);
        if (i >= count) {
            continue;
        }
        const FightAwardEntry& entry = (*result.vecAward)[i];
        cell.cell->setAlpha(1);
        if (cell.name) {
            cell.name->setText(awardName(entry));
        }
        // The icon needs no null test because cellAt makes one whenever it finds the cell.
        cell.icon->setUrl(entry.url, entry.ldname, IconProxy::TOP_LEFT, entry.bCrisp.value_or(false));
    }
}

FightFloorWinWnd::Cell& FightFloorWinWnd::cellAt(std::size_t index) {
    Cell& cell = m_cells[index];
    if (cell.cell) {
        return cell;
    }
    const LayoutParts parts(m_items, "FightFloorWinWnd");
    cell.cell = parts.find<platform::Sprite>("item" + std::to_string(index + 1));
    // A cell that was not found stays null, so the next call searches for it again.
    if (!cell.cell) {
        return cell;
    }
    cell.name = SwfHelper::getInstance().getTextFieldByName(cell.cell, "txtname", true);
    cell.icon = std::make_shared<IconProxy>();
    cell.icon->setTouchable(false);
    if (const auto holder = platform::child<platform::Sprite>(cell.cell, "icon", "FightFloorWinWnd")) {
        holder->addQuiackChild(cell.icon);
    }
    return cell;
}

void FightFloorWinWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnmiddle") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
