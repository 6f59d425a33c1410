/*
 * Draws the help troop's positions and turns taps on them into slot numbers. The constructor binds
 * the parts of each position's layout and lays an invisible button over it, whose name ends in the
 * position. setData redraws each cell from the player as filled, open or locked, and clickHandler
 * reads the slot back out of the button's name. Positions count from 1 in names and texts, slots
 * from 0 in arrays and events.
 */
#include "uis/formation/TabSupport.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/formation/FormationWnd.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexar {
namespace {

constexpr std::string_view kCellButton = "btnpartner";
constexpr std::int32_t kCellWidth = 180;
constexpr std::int32_t kCellHeight = 200;

} // namespace

TabSupport::TabSupport() {
    _swf = createSwf(FormationWnd::FORMATION_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_support"));
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t slot = 0; slot < m_cells.size(); ++slot) {
        const std::string pos = std::to_string(slot + 1);
        const auto partner = helper.getChildByName(m_layout, "partner_" + pos);
        // A position absent from the layout gets no button, and its cell's pointers stay null;
        // drawing and the queries test each pointer before use.
        if (!partner) {
            continue;
        }
        Cell& cell = m_cells[slot];
        cell.icon = std::make_shared<IconProxy>();
        if (const auto holder =
                platform::child<platform::DisplayObjectContainer>(partner, "icon", "TabSupport")) {
            holder->addQuiackChild(cell.icon);
        }
        cell.lock = helper.getChildByName(partner, "lock");
        cell.info = platform::child<platform::MovieClip>(partner, "info", "TabSupport");
        cell.quality = platform::child<platform::MovieClip>(partner, "info.quality", "TabSupport");
        cell.name = helper.getTextFieldByName(partner, "info.txtname");
        // The button is added to the pane itself, at the position's own coordinates.
        helper.createUnvisibleBtn(s_commSwf(), kCellWidth, kCellHeight, static_cast<std::int32_t>(partner->x()),
                                  static_cast<std::int32_t>(partner->y()), std::string(kCellButton) + pos,
                                  clickListener(), this);
    }
}

void TabSupport::setData(const std::shared_ptr<PlayerVO>& player) {
    // Without a player the cells keep what they last showed.
    if (!player) {
        return;
    }
    for (std::size_t slot = 0; slot < m_cells.size(); ++slot) {
        drawCell(slot, *player);
    }
}

void TabSupport::drawCell(std::size_t slot, const PlayerVO& player) {
    const Cell& cell = m_cells[slot];
    const auto pos = static_cast<std::int32_t>(slot + 1);
    const auto& pair = player.troopVec3[slot];
    // A pair without a mech is drawn like an empty position.
    const auto mech = pair ? pair->vexar : nullptr;
    if (mech) {
        if (cell.icon) {
            cell.icon->setVexarBigIcon(*mech);
        }
        if (cell.lock) {
            // A member's presence alone hides the lock; level and opened positions are looked at
            // only for empty cells.
            cell.lock->setVisible(false);
        }
        if (cell.info) {
            // Frame 1 is the filled look of the info clip and frame 0 the empty one. It is set
            // before the quality and name inside the clip are written.
            cell.info->gotoAndStop(1);
        }
        if (cell.quality) {
            // Quality 1 maps to frame 0; values outside the clip's frames go to the nearest end.
            cell.quality->gotoAndStop(std::clamp(static_cast<std::int32_t>(mech->quality) - 1, 0,
                                                 std::max(0, cell.quality->totalFrames() - 1)));
        }
        if (cell.name) {
            cell.name->setText(mech->name);
        }
        return;
    }
    if (cell.icon) {
        cell.icon->clear();
    }
    if (cell.info) {
        cell.info->gotoAndStop(0);
    }
    const bool levelReached = player.level >= OPENINGS[slot].level;
    // Positions open in sequence: an active position of 5 opens 1 to 5.
    const bool open = pos <= player.troopVec3ActivePos;
    if (cell.lock) {
        // The lock goes only when both conditions hold, so a position already counted as active
        // still shows it below its level.
        cell.lock->setVisible(!(levelReached && open));
    }
    if (cell.name) {
        cell.name->setText(lockText(pos, player.level, open));
    }
}

// Picks the condition to show for an empty position. At level 35 position 3 names level 40.
// Position 6 names 500 gold both at level 30 and at level 50 while not yet open, and gives an
// empty text once it is open at level 50.
std::string TabSupport::lockText(std::int32_t pos, std::int32_t level, bool open) {
    const Opening& opening = OPENINGS[static_cast<std::size_t>(pos - 1)];
    if (level >= opening.level) {
        return open ? std::string() : GlobalString::generateString(GlobalString::GOLD_UNLOCK, opening.gold);
    }
    if (pos < BOUGHT_FROM) {
        return GlobalString::generateString(GlobalString::LEVEL_UNLOCK, opening.level);
    }
    return GlobalString::generateString(GlobalString::GOLD_UNLOCK, opening.gold);
}

const std::string& TabSupport::cellText(std::int32_t pos) const {
    // The result is a reference, so an unknown position or a cell without a name needs a string
    // that outlives the call.
    static const std::string none;
    const Cell* cell = pos >= 1 && pos <= 7 ? &m_cells[static_cast<std::size_t>(pos - 1)] : nullptr;
    return cell && cell->name ? cell->name->text() : none;
}

bool TabSupport::locked(std::int32_t pos) const {
    const Cell* cell = pos >= 1 && pos <= 7 ? &m_cells[static_cast<std::size_t>(pos - 1)] : nullptr;
    return cell && cell->lock && cell->lock->visible();
}

void TabSupport::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string_view name = click->targetName;
    // Exactly one character may follow the prefix: "btnpartner3" gives '3' - '1', slot 2. A last
    // character outside '1' to '7' fails the range test below.
    if (name.size() == kCellButton.size() + 1 && name.starts_with(kCellButton)) {
        const std::int32_t slot = name.back() - '1';
        if (slot >= 0 && slot < 7) {
            dispatchClick(click, ITEM_CLICK, slot);
        }
    }
}

} // namespace vexar
