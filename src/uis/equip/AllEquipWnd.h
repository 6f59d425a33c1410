// The all-equipment window: a return frame with five tabs, one per equipment kind, each listing
// the player's pieces of that kind in cards (TabEquip). Opened from the city and the lost fight to
// strengthen a piece, or from a mech's slot to equip it with the tab bar locked on the slot's
// kind. The five tabs draw their pages from one pool, emptied when the tabs are torn down. Cached
// as "AllEquipWnd"; ShowAllEquip opens and fills it.
#pragma once

#include "uis/common/ShowAllEquipParam.h"
#include "uis/common/WithReturnTabWnd.h"
#include "uis/equip/Equips.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class PlayerVO;
class TabEquip;
class VexarVO;

class AllEquipWnd : public WithReturnTabWnd {
public:
    static constexpr const char* NOT_CHANGE_PANE = "-1";
    static constexpr const char* WEAPON_PANE = "0";
    static constexpr const char* NEARMECHA_PANE = "1";
    static constexpr const char* FARMECHA_PANE = "2";
    static constexpr const char* POWER_PANE = "3";
    static constexpr const char* ENERGY_PANE = "4";

    AllEquipWnd();

    // Keeps the player and fills the selected tab again.
    void setData(const std::shared_ptr<PlayerVO>& player);
    // A pane id from "0" selects that tab and hands it the caption, action and target mech;
    // "-1" keeps the tab shown. The tab bar is enabled or locked as asked.
    void navicatTo(const std::string& tabId) override;
    void navicatTo(const std::string& tabId, bool all);
    void removeAllTabs() override;

    const std::string& btnName() const { return m_btnName; }
    // Hands the caption at once to the selected tab.
    void setBtnName(const std::string& caption);
    void setAction(ShowAllEquipParam::Action action);
    const std::shared_ptr<VexarVO>& targetMS() const { return m_targetMS; }
    void setTargetMS(std::shared_ptr<VexarVO> mech) { m_targetMS = std::move(mech); }
    bool tabsEnabled() const { return m_all; }

    // The selected tab, or nullptr before the tabs are built.
    std::shared_ptr<TabEquip> currentTab() const;

private:
    std::string m_btnName;
    ShowAllEquipParam::Action m_action = ShowAllEquipParam::Action::Strengthen;
    std::shared_ptr<VexarVO> m_targetMS;
    std::shared_ptr<PlayerVO> m_player;
    bool m_all = true;
    std::shared_ptr<Equips::Pool> m_pool = std::make_shared<Equips::Pool>();
};

} // namespace vexar
