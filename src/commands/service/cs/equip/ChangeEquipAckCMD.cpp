/*
 * Carries out a confirmed change of one equipment slot. The method answered checks the mech and
 * the kind, notes the old troop power and hands over to putOn or takeOff. A worn piece is linked
 * from both sides, the mech's slot and the piece's wearer, while unworn pieces stand in lstEquips;
 * the two methods must keep all three in step.
 */
#include "commands/service/cs/equip/ChangeEquipAckCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/equip/EquipRecords.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/equip.pb.h"

#include <optional>
#include <string>

namespace vexar {

void ChangeEquipAckCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ChangeEquipAckCMD::answered(const protocol::Channel2U_ChangeComponent& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto mechDBID = static_cast<std::uint32_t>(answer.norgandbid());
    const auto mech = player.getVexarByDBID(mechDBID);
    // The answer counts kinds from 1 and the slots from 0, so kind 5 is slot 4.
    const std::int32_t kind = answer.ncomponenttype() - 1;
    if (!mech || kind < EnumEquip::WEAPON || kind > EnumEquip::ENERGY) {
        platform::logWarning("equip answer for mech " + std::to_string(answer.norgandbid()) + ", kind " +
                             std::to_string(answer.ncomponenttype()) + ": no such mech or kind; ignored");
        return;
    }
    // Stays empty for a mech outside the main troop, which later suppresses the effect. It is read
    // before any slot changes.
    std::optional<std::int32_t> powerBefore;
    if (player.checkVexarInMainTroop(mechDBID)) {
        powerBefore = player.getTroopPower();
    }
    const auto piece = player.getEquipByDBID(static_cast<std::uint32_t>(answer.ncomponentdbid()));
    if (piece) {
        putOn(mech, piece);
    } else if (!takeOff(*mech, static_cast<std::size_t>(kind))) {
        return;
    }
    m_selfModel->sortEquip();
    m_dispatcher->dispatch(EnumEventType::REMOVE_ALLEQUIP);
    m_dispatcher->dispatch(EnumEventType::UPDATE_MS);
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    if (powerBefore) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ZHANLIEFFECT, *powerBefore);
    }
}

bool ChangeEquipAckCMD::takeOff(VexarVO& mech, std::size_t slot) {
    auto& worn = mech.vecEquip[slot];
    if (!worn) {
        platform::logWarning("equip answer takes off the empty slot " + std::to_string(slot) + " of mech " +
                             std::to_string(mech.dbID) + "; ignored");
        return false;
    }
    // The reference worn is the slot itself, so it is cleared last, after the piece has lost its
    // wearer and been listed.
    worn->vexar.reset();
    m_selfModel->lstEquips.addItem(worn);
    worn.reset();
    return true;
}

void ChangeEquipAckCMD::putOn(const std::shared_ptr<VexarVO>& mech, const std::shared_ptr<EquipVO>& piece) {
    const auto slot = static_cast<std::size_t>(piece->type);
    // The owner may be this same mech; its slot is then emptied here and filled again below, and
    // no piece is displaced.
    if (const auto owner = m_selfModel->playerVO->getEquipOwner(piece->type, piece->dbID)) {
        owner->vecEquip[slot].reset();
    }
    auto& worn = mech->vecEquip[slot];
    // Unlinks the displaced piece before the slot is overwritten, while it can still be reached
    // from here.
    if (worn && worn != piece) {
        worn->vexar.reset();
        m_selfModel->lstEquips.addItem(worn);
    }
    worn = piece;
    piece->vexar = mech;
    // A piece that came from another mech was not among the unworn, and the removal then finds
    // nothing and does no harm.
    removeEquipByDBID(m_selfModel->lstEquips, piece->dbID);
}

} // namespace vexar
