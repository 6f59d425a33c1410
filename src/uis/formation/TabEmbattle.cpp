/*
 * Draws the main troop into the cells of the pane's layout and reports taps and drops to
 * listeners. The constructor makes one draggable icon for each usable cell; setData then wipes the
 * whole grid and refills it from the troop. The holders stay in place while the icons move between
 * them, so a slot is found from an icon's current parent, and m_icons has to follow each drop.
 * Both kinds of event leave through raise, which lends a pooled click object to the dispatch.
 */
#include "uis/formation/TabEmbattle.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/CityBadges.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/DragableIcon.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"
#include "uis/formation/FormationWnd.h"
#include "uis/formation/TechStageView.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double kStageX = 40;
constexpr double kStageY = 220;
// How far the layout sets the picture holder in from the cell's left edge.
constexpr double kPictureInset = 11;

} // namespace

TabEmbattle::TabEmbattle() {
    _swf = createSwf(FormationWnd::FORMATION_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_embattle"));
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtCount = helper.getTextFieldByName(m_layout, "txtcount");
    m_txtPower = helper.getTextFieldByName(m_layout, "txtpower");
    m_txtInfo = helper.getTextFieldByName(m_layout, "txtInfo");
    m_stage = std::make_unique<TechStageView>(*_swf, *m_layout, kStageX, kStageY);
    buildCells();
}

TabEmbattle::~TabEmbattle() = default;

void TabEmbattle::buildCells() {
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::int32_t slot = 0; slot < 9; ++slot) {
        const std::string pos = std::to_string(slot + 1);
        Cell& cell = m_cells[static_cast<std::size_t>(slot)];
        cell.holder = platform::child<platform::Sprite>(m_layout, "icon" + pos, "TabEmbattle");
        cell.name = helper.getTextFieldByName(m_layout, "txtname" + pos);
        cell.quality = platform::child<platform::MovieClip>(m_layout, "quality" + pos, "TabEmbattle");
        // A slot skipped here keeps a null entry in m_icons, so code that reads the array has to
        // check for null.
        if (!hasCell(slot + 1) || !cell.holder) {
            continue;
        }
        // The layout scales the holder to fit the big picture into the cell; the touch area still
        // covers the whole cell.
        const double scale = cell.holder->scaleX() > 0 ? cell.holder->scaleX() : 1.0;
        // Sizes are divided by the holder's scale because the holder multiplies them again on
        // screen. At scale 0.5 the area is 268 by 280 with an offset of -22, which shows as 134 by
        // 140 starting 11 to the left.
        const auto area = uiUtils::createRect(platform::num::toInt32(CELL_WIDTH / scale),
                                              platform::num::toInt32(CELL_HEIGHT / scale), 0xFFFFFF, 0,
                                              platform::num::toInt32(-kPictureInset / scale));
        auto icon = std::make_shared<DragableIcon>(area);
        icon->setName("ms" + pos);
        DragableIcon* raw = icon.get();
        // The listener holds a plain pointer because a shared one, stored in the icon's own
        // listener, would keep the icon alive for ever.
        icon->addEventListener(DragableIcon::CLICK, [this, raw](const platform::Event&) {
            onIconClick(std::static_pointer_cast<DragableIcon>(raw->protect()));
        });
        icon->addEventListener(DragableIcon::DRAG_DROP, [this, raw](const platform::Event&) { onIconDrop(*raw); });
        cell.holder->addQuiackChild(icon);
        m_icons[static_cast<std::size_t>(slot)] = std::move(icon);
    }
}

void TabEmbattle::setData(const Troop& troop, const PlayerVO& player) {
    const std::int32_t allowance = CityBadges::troopCapacity(player.level);
    if (m_txtInfo) {
        // The hint's key is one below the allowance: an allowance of 5 reads TROOP_INFO_4.
        m_txtInfo->setText(GlobalString::text("TROOP_INFO_" + std::to_string(allowance - 1)));
    }
    // All cells are wiped before any is filled, since the loop below skips empty slots and would
    // leave a departed member's picture standing.
    for (std::int32_t slot = 0; slot < 9; ++slot) {
        clearCell(slot);
    }
    m_stage->show(player.techVO ? player.techVO->id : 0);
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < 9; ++slot) {
        if (const auto& pair = troop[static_cast<std::size_t>(slot)]) {
            // Counts occupied slots, whether or not showPair finds a mech or a cell to draw.
            ++count;
            showPair(slot, *pair);
        }
    }
    if (m_txtCount) {
        m_txtCount->setText(std::to_string(count) + "/" + std::to_string(allowance));
    }
    if (m_txtPower) {
        m_txtPower->setText(std::to_string(player.getTroopPower()));
    }
}

void TabEmbattle::clearCell(std::int32_t slot) {
    const Cell& cell = m_cells[static_cast<std::size_t>(slot)];
    if (cell.name) {
        cell.name->setText("");
    }
    if (cell.quality) {
        cell.quality->setVisible(false);
    }
    if (const auto& icon = m_icons[static_cast<std::size_t>(slot)]) {
        icon->clear();
    }
}

void TabEmbattle::showPair(std::int32_t slot, const VexarWithPilotVO& pair) {
    const Cell& cell = m_cells[static_cast<std::size_t>(slot)];
    const auto& mech = pair.vexar;
    if (!mech) {
        return;
    }
    if (cell.name) {
        cell.name->setText(mech->name);
    }
    if (cell.quality) {
        cell.quality->setVisible(true);
        // Quality counts from 1 and frames from 0, so quality 3 shows frame 2. With 5 frames a
        // quality of 9 stops at frame 4 and a quality of 0 at frame 0. The inner max keeps the
        // upper bound from falling below 0, which std::clamp does not allow.
        cell.quality->gotoAndStop(std::clamp(static_cast<std::int32_t>(mech->quality) - 1, 0,
                                             std::max(0, cell.quality->totalFrames() - 1)));
    }
    if (const auto& icon = m_icons[static_cast<std::size_t>(slot)]) {
        icon->setVexarBigIcon(*mech);
    }
}

std::shared_ptr<DragableIcon> TabEmbattle::iconAt(std::int32_t slot) const {
    if (slot < 0 || slot >= 9) {
        return nullptr;
    }
    return m_icons[static_cast<std::size_t>(slot)];
}

std::int32_t TabEmbattle::slotOf(const platform::DisplayObject* holder) const {
    for (std::size_t slot = 0; slot < m_cells.size(); ++slot) {
        if (holder && m_cells[slot].holder.get() == holder) {
            return static_cast<std::int32_t>(slot);
        }
    }
    return -1;
}

void TabEmbattle::onIconClick(const std::shared_ptr<DragableIcon>& icon) {
    // The slot comes from the parent and not from the icon's "ms" name, which keeps its first
    // number after a drop has moved the icon to another cell.
    const std::int32_t slot = slotOf(icon->parent());
    if (slot >= 0) {
        raise(icon, CLICK_MS, slot);
    }
}

void TabEmbattle::onIconDrop(const DragableIcon& target) {
    // The target now stands in the dragged icon's former cell.
    const std::int32_t src = slotOf(target.parent());
    // The display has already exchanged the icons but m_icons has not, and the difference gives
    // both slots. If A from slot 1 lands on B in slot 4, B's parent is now slot 1's holder, so src
    // is 1, while B is still found at index 4, so idx is 4. After the swap below, A stands at 4
    // and B at 1, and A is the event's target.
    const auto dropped = std::ranges::find_if(m_icons, [&](const auto& icon) { return icon.get() == &target; });
    if (src < 0 || dropped == m_icons.end()) {
        return;
    }
    const auto idx = static_cast<std::int32_t>(dropped - m_icons.begin());
    std::swap(m_icons[static_cast<std::size_t>(idx)], m_icons[static_cast<std::size_t>(src)]);
    raise(m_icons[static_cast<std::size_t>(idx)], DRAGDROP_MS, DropVO{idx, src});
}

// The pane holds a reference to itself during the dispatch, as a listener may release it. The
// click goes back to the pool right afterwards, so listeners must not keep it.
template <typename T>
void TabEmbattle::raise(const std::shared_ptr<platform::DisplayObject>& target, const ClickKind<T>& kind, T data) {
    const auto keepAlive = protect();
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    click->setTarget(target);
    dispatchClick(click, kind, std::move(data));
    pool.returnObject(click);
}

void TabEmbattle::dispose() {
    // The stage's fires run on the shared juggler, so they are ended here and not left to the base
    // class.
    m_stage->clear();
    BaseWnd::dispose();
}

} // namespace vexar
