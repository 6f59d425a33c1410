/*
 * Keeps the player, caption, action and target mech at window level and hands them to whichever
 * tab is selected. setData, setBtnName and setAction reach the selected tab at once; another tab
 * receives the stored values when navicatTo selects it.
 */
#include "uis/equip/AllEquipWnd.h"

#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "platform/num/Number.h"
#include "uis/common/TabClass.h"
#include "uis/equip/TabEquip.h"

#include <array>

namespace vexar {

AllEquipWnd::AllEquipWnd() : m_btnName(GlobalString::BTNNAME_EQUIP) {
    // Indexed by kind, so the order must follow the EnumEquip values from WEAPON to ENERGY.
    const std::array<const std::string*, EnumEquip::SLOT_COUNT> captions = {
        &GlobalString::BTNNAME_WEAPON, &GlobalString::BTNNAME_NEARMECHA, &GlobalString::BTNNAME_FARMECHA,
        &GlobalString::BTNNAME_POWER, &GlobalString::BTNNAME_ENERGY};
    for (std::int32_t kind = EnumEquip::WEAPON; kind <= EnumEquip::ENERGY; ++kind) {
        TabClass tab;
        // The creator holds its own share of the pool, so tabs built at different times still use
        // the same one.
        tab.create = [kind, pool = m_pool] { return std::make_shared<TabEquip>(kind, pool); };
        addTab(*captions[static_cast<std::size_t>(kind)], tab);
    }
}

std::shared_ptr<TabEquip> AllEquipWnd::currentTab() const {
    const std::int32_t current = getCurrTab();
    if (current < 0 || static_cast<std::size_t>(current) >= _vecTabs.size()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<TabEquip>(_vecTabs[static_cast<std::size_t>(current)]);
}

void AllEquipWnd::setData(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    if (const auto tab = currentTab(); tab && m_player) {
        tab->setData(m_player);
    }
}

void AllEquipWnd::setBtnName(const std::string& caption) {
    m_btnName = caption;
    if (const auto tab = currentTab()) {
        tab->setBtnName(caption);
    }
}

void AllEquipWnd::setAction(ShowAllEquipParam::Action action) {
    m_action = action;
    if (const auto tab = currentTab()) {
        tab->setAction(action);
    }
}

void AllEquipWnd::navicatTo(const std::string& tabId) {
    // Repeats the last lock setting, which starts as unlocked.
    navicatTo(tabId, m_all);
}

void AllEquipWnd::navicatTo(const std::string& tabId, bool all) {
    if (const auto tab = currentTab(); tab && tab->type() == EnumEquip::WEAPON) {
        tab->setTargetMS(nullptr);
    }
    if (platform::num::toInt32(platform::num::toNumber(tabId)) >= 0) {
        showTab(tabId);
        if (const auto tab = currentTab()) {
            tab->setAction(m_action);
            // setTargetMS on the window only stores the mech; this is where it reaches a tab.
            tab->setTargetMS(m_targetMS);
            tab->setBtnName(m_btnName);
            if (m_player) {
                tab->setData(m_player);
            }
        }
    }
    m_all = all;
    _tabBar->setTouchable(all);
}

void AllEquipWnd::removeAllTabs() {
    WithReturnTabWnd::removeAllTabs();
    // The tabs draw their pages from the pool, so they are torn down before it is emptied. The
    // pool object itself stays, as the tab creators still point to it.
    Equips::dispose(*m_pool);
}

} // namespace vexar
