/*
 * Brings one gained piece into the player's equipment. The record becomes a piece through
 * equipFromRecord, which then either overwrites the held object with the same dbid or joins the
 * lists as a new one. The event is raised only after the lists are sorted.
 */
#include "commands/service/cs/equip/AddComponent.h"

#include "commands/service/cs/equip/EquipRecords.h"
#include "configs/EquipConfig.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/equip.pb.h"

#include <string>

namespace vexar {

void AddComponent::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_equipConf);
}

void AddComponent::execute(const protocol::Channel2U_AddComponent& push) {
    if (!push.has_tcomponents()) {
        platform::logWarning("an added-piece push without its piece; ignored");
        return;
    }
    const auto piece = equipFromRecord(push.tcomponents(), *m_equipConf);
    // equipFromRecord has already logged the reason.
    if (!piece) {
        return;
    }
    if (const auto held = m_selfModel->playerVO->getEquipByDBID(piece->dbID)) {
        if (!replaceHeld(*held, *piece)) {
            return;
        }
        // No list gains an entry here, but the new values may change the piece's place in the
        // order.
        m_selfModel->sortEquip();
    } else {
        auto& lists = m_selfModel->playerVO->equipVec;
        lists[static_cast<std::size_t>(piece->type)].push_back(piece);
        lists[EnumEquip::ALL].push_back(piece);
        m_selfModel->sortEquip();
        m_selfModel->lstEquips.addItem(piece);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_EQUIP_LIST);
}

bool AddComponent::replaceHeld(EquipVO& held, const EquipVO& pushed) {
    // The lists and the mech slots are divided by kind, so a changed kind would leave the shared
    // object filed in the wrong ones.
    if (held.type != pushed.type) {
        platform::logWarning("an added-piece push for the held piece " + std::to_string(held.dbID) +
                             " names another kind; ignored");
        return false;
    }
    // The assignment copies the wearer too, and a piece fresh from a record has none, so the link
    // is saved and put back.
    const auto wearer = held.vexar;
    held = pushed;
    held.vexar = wearer;
    return true;
}

} // namespace vexar
