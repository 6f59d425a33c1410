// One kind's tab of the all-equipment window: the kind's pieces four cards to a page, paged by
// swiping, with the page counter and two arrow marks. On the weapon tab aimed at a mech only the
// weapons of the mech's attack type are listed. A card's view and icon buttons raise CLICK_VIEW,
// its action button CLICK_CHANGE; the action comes from the window, the caption is only drawn.
#pragma once

#include "uis/common/ShowAllEquipParam.h"
#include "uis/equip/Equips.h"
#include "uis/hangar/SwipePagedTab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class EquipVO;
class PlayerVO;
class VexarVO;

class TabEquip : public SwipePagedTab {
public:
    using Action = ShowAllEquipParam::Action;

    // What a card's button names: the tab's action, its kind and the card's piece.
    struct CardClick {
        Action action = Action::None;
        std::int32_t type = 0;
        std::shared_ptr<EquipVO> equip;
    };

    static constexpr ClickKind<CardClick> CLICK_VIEW{"CLICK_VIEW"};
    static constexpr ClickKind<CardClick> CLICK_CHANGE{"CLICK_CHANGE"};

    // kind: EnumEquip 0 to 4; the pages come from the window's pool.
    TabEquip(std::int32_t kind, std::shared_ptr<Equips::Pool> pool);

    // Lists the kind's pieces of the player at the current page; the mode is the swipe pane's
    // append mode.
    void setData(const std::shared_ptr<PlayerVO>& player, std::int32_t mode = 0);
    void dispose() override;

    std::int32_t type() const { return m_type; }
    const std::string& btnName() const { return m_btnName; }
    // Refreshes the tab when it has a player.
    void setBtnName(const std::string& caption);
    void setAction(Action action) { m_action = action; }
    const std::shared_ptr<VexarVO>& targetMS() const { return m_targetMS; }
    void setTargetMS(std::shared_ptr<VexarVO> mech) { m_targetMS = std::move(mech); }

    // The pieces listed, in order.
    const std::vector<std::shared_ptr<EquipVO>>& shownList() const { return m_list; }
    std::shared_ptr<Equips> currentCards() const;
    // Whether the tab's target mech wears the piece in this kind's slot.
    bool isWornByTarget(const EquipVO& piece) const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;
    EquipItem::Extras extrasOf(const EquipVO& piece) const;

    std::int32_t m_type;
    std::shared_ptr<Equips::Pool> m_pool;
    std::shared_ptr<PlayerVO> m_player;
    std::string m_btnName;
    Action m_action = Action::None;
    std::shared_ptr<VexarVO> m_targetMS;
    std::vector<std::shared_ptr<EquipVO>> m_list;
    // The pieces on the page on show, by card.
    std::vector<std::shared_ptr<EquipVO>> m_shown;
};

} // namespace vexar
