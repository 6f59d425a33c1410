#include "commands/service/cs/evolution/SmeltEquipCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/equip/EquipRecords.h"
#include "common/MessageVO.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/chamber.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>
#include <string>

namespace vexar {

void SmeltEquipCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_equipConf);
    injector.inject(m_itemConf);
}

void SmeltEquipCMD::answered(const protocol::Channel2U_ComposeComponent& answer) {
    m_selfModel->vecSmeltSrc.clear();
    announce(answer);
    PlayerVO& player = *m_selfModel->playerVO;
    player.smeltCount = answer.ncomposecomponentcount();
    player.smeltRecoveryTime = answer.ncomposecomponentrevtime();
    for (const std::int32_t dbid : answer.vmeterialdbids()) {
        consume(static_cast<std::uint32_t>(dbid));
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_SMELT);
    m_dispatcher->dispatch(EnumEventType::UPDATE_EQUIP_LIST);
}

// NOTE: the names come from the tables, escaped all the same since the alert renders markup. A new
// piece the table lacks is no success anyone could see, so it is logged and not announced; an
// unknown extra item only drops its own clause.
void SmeltEquipCMD::announce(const protocol::Channel2U_ComposeComponent& answer) {
    if (answer.ncomponentid() == 0) {
        return;
    }
    const auto piece = m_equipConf->getEquipByID(answer.ncomponentid());
    if (!piece) {
        platform::logWarning("SmeltEquipCMD: the smelt made the unknown piece " + std::to_string(answer.ncomponentid()));
        return;
    }
    std::string text = GlobalString::generateString(GlobalString::SMELT_SCUSS, platform::escapeMarkup(piece->name));
    if (answer.nfallitem() != 0) {
        if (const auto item = m_itemConf->getItemByID(answer.nfallitem())) {
            text += GlobalString::generateString(GlobalString::SMELT_SCUSS_1, platform::escapeMarkup(item->name));
        } else {
            platform::logWarning("SmeltEquipCMD: the smelt gave the unknown item " + std::to_string(answer.nfallitem()));
        }
    }
    text += GlobalString::SMELT_SCUSS_2;
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

// NOTE: a consumed piece that a mech still wears leaves that mech's slot too, so no mech keeps a
// piece the player no longer owns.
void SmeltEquipCMD::consume(std::uint32_t dbid) {
    PlayerVO& player = *m_selfModel->playerVO;
    const auto piece = player.getEquipByDBID(dbid);
    if (!piece) {
        return;
    }
    if (const auto wearer = piece->vexar.lock()) {
        for (auto& slot : wearer->vecEquip) {
            if (slot == piece) {
                slot.reset();
            }
        }
        piece->vexar.reset();
    }
    removeEquipByDBID(m_selfModel->lstEquips, dbid);
    for (const std::size_t list : {static_cast<std::size_t>(piece->type), static_cast<std::size_t>(EnumEquip::ALL)}) {
        if (list < player.equipVec.size()) {
            std::erase(player.equipVec[list], piece);
        }
    }
}

} // namespace vexar
