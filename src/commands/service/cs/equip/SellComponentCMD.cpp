/*
 * Takes a sold piece out of the player's model once the server has answered. The answer's database
 * id goes to removePiece, which changes the lists, and the refresh event is raised after it
 * returns, so listeners read the lists as they stand after the sale.
 */
#include "commands/service/cs/equip/SellComponentCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/equip/EquipRecords.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/equip.pb.h"

namespace vexar {

void SellComponentCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void SellComponentCMD::answered(const protocol::Channel2U_SellComponent& answer) {
    removePiece(static_cast<std::uint32_t>(answer.ncomponentdbid()));
    m_dispatcher->dispatch(EnumEventType::UPDATE_EQUIP_LIST);
}

void SellComponentCMD::removePiece(std::uint32_t dbid) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto piece = player.getEquipByDBID(dbid);
    if (!piece) {
        return;
    }
    // This index counts within the list of the piece's own kind, the one erased from just below. A
    // negative value means that list lacks the piece, and the method then leaves before any list
    // has changed.
    const std::int32_t inKind = player.getEquipIndexByDBID(dbid, piece->type);
    if (inKind < 0) {
        return;
    }
    auto& ofKind = player.equipVec[static_cast<std::size_t>(piece->type)];
    ofKind.erase(ofKind.begin() + inKind);
    removeEquipByDBID(m_selfModel->lstEquips, dbid);
    auto& all = player.equipVec[EnumEquip::ALL];
    all.erase(all.begin() + player.getEquipIndexByDBID(dbid, EnumEquip::ALL));
}

} // namespace vexar
