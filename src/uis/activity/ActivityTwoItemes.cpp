/*
 * Fills five calendar cells and reports a press on one of them to ActivityTwo. setData stores the
 * days, has fillCell choose and draw one reward for each cell, then calls markTaken, which can
 * also run alone after a sign-in. m_days is shared by the marks and the press handling, and a
 * cell's index is its index in m_days. Since pages are pooled, every pass writes all cells,
 * clearing those without a day.
 */
#include "uis/activity/ActivityTwoItemes.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalString.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/SignItemVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr std::int32_t TEN_THOUSAND = 10000;
// A day's picture fits inside its frame of 110, within the frame's border.
constexpr double ICON_INSET = 10;
// The frame less the inset on both sides: 110 - 2 * 10 = 90.
constexpr double ICON_BOX = 90;

// "×" and the amount, ten-thousands written as the short form from 10000 on.
std::string amountText(std::int32_t amount) {
    // Whole ten-thousands only, by integer division: 9999 is written in full, 10000 passes 1 to
    // the short form and 25000 passes 2.
    if (amount >= TEN_THOUSAND) {
        return "×" + GlobalString::generateString(GlobalString::COUNT_WAN, amount / TEN_THOUSAND);
    }
    return "×" + std::to_string(amount);
}

void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

// The text getters return references, so what they fall back to must outlive the call; a static
// string does, a temporary would not.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

} // namespace

ActivityTwoItemes::ActivityTwoItemes(ActivityTwo& panel) : m_panel(panel) {
    _swf = createSwf("viplayout");
    const auto grid = _swf->createSprite(getResName("spr_activity_item2_grid"));
    addQuiackChild(grid);
    const LayoutParts parts(grid, "ActivityTwoItemes");
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t k = 0; k < CELLS; ++k) {
        const std::string number = std::to_string(k + 1);
        Cell& cell = m_cells[k];
        cell.txtDay = parts.find<platform::TextField>("txtDay" + number);
        cell.txtName = parts.find<platform::TextField>("txtName" + number);
        cell.txtCount = parts.find<platform::TextField>("txtCount" + number);
        cell.imgAwarded = parts.find<platform::DisplayObject>("imgAwardedIcon" + number);
        cell.btnIcon = helper.configBtnHandler(grid, "btnIcon" + number, clickListener());
        cell.icon = std::make_shared<IconProxy>();
        // The picture lies over the button and would catch its presses, so it takes no touches.
        cell.icon->setTouchable(false);
        cell.icon->fitInto(ICON_BOX, ICON_BOX);
        if (cell.btnIcon) {
            // The picture is placed from the button's corner: a button at 100, 40 puts it at 110,
            // 50. Without a button it keeps its default position.
            cell.icon->setPosition(cell.btnIcon->x() + ICON_INSET, cell.btnIcon->y() + ICON_INSET);
        }
        grid->addQuiackChild(cell.icon);
        // The mark is already part of the grid; adding it again after the picture brings it in
        // front. It takes no touches either, leaving them to the button.
        if (cell.imgAwarded) {
            cell.imgAwarded->setTouchable(false);
            grid->addQuiackChild(cell.imgAwarded);
        }
    }
}

void ActivityTwoItemes::setData(std::vector<std::shared_ptr<SignItemVO>> days, std::int32_t signupday) {
    // Stored first, because markTaken compares the days held in m_days.
    m_days = std::move(days);
    for (std::size_t k = 0; k < CELLS; ++k) {
        // On a page of 2 days, cells 2 to 4 are given null and fillCell blanks them.
        fillCell(m_cells[k], k < m_days.size() ? m_days[k].get() : nullptr);
    }
    markTaken(signupday);
}

// The first reward of the row, in the order gold, silver, knowledge, mech, pilot, thing.
void ActivityTwoItemes::fillCell(Cell& cell, const SignItemVO* day) {
    setText(cell.txtDay, day ? std::to_string(day->needSignDay) : std::string());
    // A cell without a day stays in place but loses its texts and picture, which may be left from
    // the page's last use; markTaken hides its mark and disables its button.
    if (!day) {
        setText(cell.txtName, "");
        setText(cell.txtCount, "");
        cell.icon->clear();
        return;
    }
    // A row may have no thing. Both records are then null, so the two branches that read
    // thing->count run only when there is one.
    const GiftItemVO* thing = day->item.get();
    const auto itemRecord = thing ? thing->itemAs<ItemBaseVO>() : nullptr;
    const auto equipRecord = thing ? thing->itemAs<EquipBaseVO>() : nullptr;
    // The first match wins and the rest are not shown: a row with 500 gold and 20000 silver reads
    // as gold, ×500.
    if (day->gold > 0) {
        setText(cell.txtName, GlobalString::GOLD);
        setText(cell.txtCount, amountText(day->gold));
        cell.icon->setUrl(contentLocation("res/other/gold.png"), "gold");
    } else if (day->silver > 0) {
        setText(cell.txtName, GlobalString::SILVER);
        setText(cell.txtCount, amountText(day->silver));
        cell.icon->setUrl(contentLocation("res/other/silver.png"), "silver");
    } else if (day->see > 0) {
        setText(cell.txtName, GlobalString::YUELI);
        setText(cell.txtCount, amountText(day->see));
        cell.icon->setUrl(contentLocation("res/other/yueli.png"), "yueli");
    } else if (day->vexar) {
        setText(cell.txtName, day->vexar->name);
        setText(cell.txtCount, "×1");
        cell.icon->setVexarSmallIcon(*day->vexar);
    } else if (day->pilot) {
        setText(cell.txtName, day->pilot->name);
        setText(cell.txtCount, "×1");
        // The second argument joins the kind to the id, so pilot 7 and item 7 give different
        // strings, "Pilot7" and "Item7".
        cell.icon->setUrl(contentLocation(day->pilot->url), "Pilot" + std::to_string(day->pilot->id));
    } else if (itemRecord) {
        setText(cell.txtName, itemRecord->name);
        // Counts of things are written in full, without amountText's short form: 12000 gives
        // ×12000.
        setText(cell.txtCount, "×" + std::to_string(thing->count));
        cell.icon->setUrl(contentLocation(itemRecord->url), "Item" + std::to_string(itemRecord->id));
    } else if (equipRecord) {
        setText(cell.txtName, equipRecord->name);
        setText(cell.txtCount, "×" + std::to_string(thing->count));
        cell.icon->setUrl(contentLocation(equipRecord->url), "Equip" + std::to_string(equipRecord->id));
    } else {
        setText(cell.txtName, "null");
        setText(cell.txtCount, "");
        cell.icon->clear();
    }
}

void ActivityTwoItemes::markTaken(std::int32_t signupday) {
    for (std::size_t k = 0; k < CELLS; ++k) {
        // At signupday 8, a page of days 6 to 10 marks 6 and 7. The comparison is strict, so day 8
        // itself stays open.
        const bool taken = k < m_days.size() && m_days[k] && m_days[k]->needSignDay < signupday;
        if (m_cells[k].imgAwarded) {
            m_cells[k].imgAwarded->setVisible(taken);
        }
        if (m_cells[k].btnIcon) {
            // Later days stay pressable along with the one to take; only taken days and cells past
            // the end of the list are switched off.
            m_cells[k].btnIcon->setTouchable(!taken && k < m_days.size());
        }
    }
}

void ActivityTwoItemes::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    constexpr std::string_view PREFIX = "btnIcon";
    // The name must be longer than the prefix, which also guarantees the character read below.
    if (name.size() <= PREFIX.size() || name.compare(0, PREFIX.size(), PREFIX) != 0) {
        return;
    }
    // "btnIcon3" gives '3' - '1' = 2, the third cell. One digit is enough while CELLS stays below
    // 10.
    const int cell = name[PREFIX.size()] - '1';
    // Other characters give a negative or too large index and are refused here, as are cells
    // without a day.
    if (cell >= 0 && static_cast<std::size_t>(cell) < m_days.size() && m_days[static_cast<std::size_t>(cell)]) {
        m_panel.raiseDay(m_days[static_cast<std::size_t>(cell)]);
    }
}

const std::string& ActivityTwoItemes::nameText(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].txtName ? m_cells[cell].txtName->text() : emptyText();
}

const std::string& ActivityTwoItemes::countText(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].txtCount ? m_cells[cell].txtCount->text() : emptyText();
}

// False also for a cell out of range or without a mark.
bool ActivityTwoItemes::takenShown(std::size_t cell) const {
    return cell < CELLS && m_cells[cell].imgAwarded && m_cells[cell].imgAwarded->visible();
}

} // namespace vexar
