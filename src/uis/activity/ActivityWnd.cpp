/*
 * Offers the slots in a list and shows one panel at a time. setData filters the slots, hands them
 * to the list and selects the one asked for; the list calls the same select through onSelect.
 * select takes the old panel off, creates the new one at its first use, fills it and puts it on
 * show. Panels are kept in m_panels by slot id, and m_current names the slot on show, until
 * removeAllTabs destroys the panels and clears it.
 */
#include "uis/activity/ActivityWnd.h"

#include "platform/display/Sprite.h"
#include "platform/log/Log.h"
#include "uis/activity/ActivityEight.h"
#include "uis/activity/ActivityEleven.h"
#include "uis/activity/ActivityFive.h"
#include "uis/activity/ActivityFour.h"
#include "uis/activity/ActivityList.h"
#include "uis/activity/ActivityNine.h"
#include "uis/activity/ActivityOne.h"
#include "uis/activity/ActivityPanel.h"
#include "uis/activity/ActivitySeven.h"
#include "uis/activity/ActivitySix.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/ActivityTen.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityVO.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double ROW_X = 10;
constexpr double ROW_Y = 40;

// Null for an empty pointer or for a window that is not an ActivityPanel; such a window is shown
// without being filled.
ActivityPanel* panelOf(const std::shared_ptr<BaseWnd>& window) { return dynamic_cast<ActivityPanel*>(window.get()); }

} // namespace

ActivityWnd::ActivityWnd() {
    _swf = createSwf("viplayout");
    m_layout = _swf->createSprite(getResName("spr_activity"));
    addQuiackChild(m_layout);
    m_imgLine = LayoutParts(m_layout, "ActivityWnd").find<platform::DisplayObject>("imgLine");
    m_list = std::make_shared<ActivityList>(*_swf);
    m_list->setPosition(ROW_X, ROW_Y);
    // The callback holds a bare this, so the list must not call it once the window is gone.
    m_list->onSelect = [this](const std::shared_ptr<ActivityVO>& slot) { select(slot); };
}

void ActivityWnd::setData(std::vector<std::shared_ptr<ActivityVO>> slots, std::int32_t slot) {
    m_slots = std::move(slots);
    // copy_if appends, so the last opening's slots have to be cleared first.
    m_shown.clear();
    std::copy_if(m_slots.begin(), m_slots.end(), std::back_inserter(m_shown),
                 [](const auto& vo) { return vo && vo->state >= 0; });
    // removeAllTabs takes the list off, and the next setData puts it back; while it is attached it
    // is not added twice.
    if (!m_list->parent()) {
        addQuiackChild(m_list);
    }
    m_list->setData(m_shown);
    // A slot that is hidden or unknown falls back to the first one offered: asked for 10 with 0, 1
    // and 2 offered, the window selects 0. With none offered nothing is selected.
    const auto named = std::find_if(m_shown.begin(), m_shown.end(), [slot](const auto& vo) { return vo->id == slot; });
    if (named != m_shown.end()) {
        select(*named);
    } else if (!m_shown.empty()) {
        select(m_shown.front());
    }
}

void ActivityWnd::select(const std::shared_ptr<ActivityVO>& slot) {
    // The range check guards the m_panels index. Selecting the slot already on show changes
    // nothing and does not fill its panel again.
    if (!slot || slot->id < 0 || slot->id >= ActivitySlot::COUNT || m_current == slot->id) {
        return;
    }
    if (m_current) {
        // The old panel only leaves the display; it stays in m_panels and is reused when its slot
        // is selected again.
        if (const auto& shown = m_panels[static_cast<std::size_t>(*m_current)]) {
            shown->removeFromParent();
        }
    }
    // A reference into the array, so a panel created below is kept for later selections.
    auto& panel = m_panels[static_cast<std::size_t>(slot->id)];
    if (!panel) {
        panel = createPanel(slot->id);
    }
    m_current = slot->id;
    if (m_imgLine) {
        m_imgLine->setVisible(slot->id != ActivitySlot::VIP_GIFT);
    }
    if (!panel) {
        return;
    }
    if (auto* filled = panelOf(panel)) {
        // A reused panel is filled at each change of slot too, so it shows the record of the slot
        // just selected.
        filled->fillSlot(slot->data);
    }
    // Placed directly above the layout and below whatever follows it, such as the list: with the
    // layout at index 1 the panel goes to 2 and the later children move up.
    addChildAt(panel, getChildIndex(m_layout.get()) + 1);
}

// The class names do not follow the slot numbers: slot 3 is ActivitySeven and slot 6 is
// ActivityFour. A new slot needs a case here as well as a higher ActivitySlot::COUNT.
std::shared_ptr<BaseWnd> ActivityWnd::createPanel(std::int32_t slot) {
    switch (slot) {
    case ActivitySlot::TIMED_TOPUP:
        return std::make_shared<ActivityOne>();
    case ActivitySlot::VIP_GIFT:
        return std::make_shared<ActivitySeven>();
    case ActivitySlot::BOSS:
        return std::make_shared<ActivityFive>();
    case ActivitySlot::DAILY_BATTLE:
        return std::make_shared<ActivitySix>();
    case ActivitySlot::TOWER:
        return std::make_shared<ActivityFour>();
    case ActivitySlot::RED_PACKET:
        return std::make_shared<ActivityNine>();
    case ActivitySlot::SINGLE_TOPUP:
        return std::make_shared<ActivityEight>();
    case ActivitySlot::DAILY_TOPUP:
        return std::make_shared<ActivityTen>();
    case ActivitySlot::CASINO:
        return std::make_shared<ActivityEleven>();
    case ActivitySlot::SIGN_IN:
        return std::make_shared<ActivityTwo>();
    case ActivitySlot::LEVEL_GIFT:
        return std::make_shared<ActivityThree>();
    default:
        platform::logError("ActivityWnd: slot " + std::to_string(slot) + " has no panel");
        return nullptr;
    }
}

// Null for an id out of range and for a slot whose panel has not been created yet.
std::shared_ptr<BaseWnd> ActivityWnd::panel(std::int32_t slot) const {
    return slot >= 0 && slot < ActivitySlot::COUNT ? m_panels[static_cast<std::size_t>(slot)] : nullptr;
}

void ActivityWnd::removeAllTabs() {
    for (auto& panel : m_panels) {
        if (!panel) {
            continue;
        }
        // Each panel leaves the display first, then gives up its own content through destroyPanel,
        // and is disposed last, before the window lets go of it.
        panel->removeFromParent();
        if (auto* filled = panelOf(panel)) {
            filled->destroyPanel();
        }
        panel->dispose();
        panel.reset();
    }
    // With no current slot, the next select goes through even for the slot last shown, and creates
    // and fills a new panel.
    m_current.reset();
    m_list->removeFromParent();
}

void ActivityWnd::dispose() {
    // Panels and list are let go while the window is still whole; the base class is disposed last.
    removeAllTabs();
    m_list->dispose();
    CommonBGWnd::dispose();
}

} // namespace vexar
