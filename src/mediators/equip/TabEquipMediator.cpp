/*
 * Turns card clicks into popups, the firm or a change request to the server. Each click carries
 * its piece, its slot type and the tab's action, so no selection is stored here. The player model
 * serves only the level test; the target mech is read from the view at the moment of the click.
 */
#include "mediators/equip/TabEquipMediator.h"

#include "common/ChangeEquipReqVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/EquipIds.h"
#include "uis/common/EquipFirmParam.h"
#include "uis/common/ViewEquipParam.h"

namespace vexar {

TabEquipMediator::TabEquipMediator() {
    onClick(TabEquip::CLICK_VIEW, [this](const TabEquip::CardClick& card) { onView(card); });
    onClick(TabEquip::CLICK_CHANGE, [this](const TabEquip::CardClick& card) { onChange(card); });
}

void TabEquipMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void TabEquipMediator::onView(const TabEquip::CardClick& card) {
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP, ViewEquipParam{card.equip, std::nullopt});
}

void TabEquipMediator::onChange(const TabEquip::CardClick& card) {
    if (card.action == TabEquip::Action::Strengthen) {
        // The required level itself passes: a player at level 4 gets the message, one at level 5
        // goes on. The tutorial is moved on only after this test, so a refused tap leaves it where
        // it was.
        if (!check(m_selfModel->playerVO->level >= STRENGTHEN_LEVEL,
                   GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, STRENGTHEN_LEVEL))) {
            return;
        }
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        m_dispatcher->dispatch(EnumEventType::SHOW_EQUIPFIRM, EquipFirmParam{0, card.equip});
        return;
    }
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // method. Without a view or a target mech there is nothing to change, and the click ends
    // silently.
    const auto& mech = view() ? view()->targetMS() : nullptr;
    if (card.action != TabEquip::Action::Equip || !mech) {
        return;
    }
    // Piece id 0 asks for the slot to be emptied. For a piece with dbID 71 the request carries 0
    // when the target wears it and 71 when it does not.
    const bool worn = view()->isWornByTarget(*card.equip);
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ChangeComponent,
                           ChangeEquipReqVO{card.type, mech->dbID, worn ? 0u : card.equip->dbID});
}

} // namespace vexar
