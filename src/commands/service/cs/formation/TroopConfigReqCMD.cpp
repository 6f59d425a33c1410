/*
 * Works out the main troop as it would be after one change and sends it whole. The player's slots
 * are only read: a level too low for the troop's size ends in an alert, otherwise the server
 * decides and TroopConfigAckCMD applies its answer.
 */
#include "commands/service/cs/formation/TroopConfigReqCMD.h"

#include "common/MessageVO.h"
#include "configs/EmbattleConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumTroopID.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/formation.pb.h"
#include "services/SocketService.h"
#include "services/ids/FormationIds.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void TroopConfigReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_embattleConf);
    injector.inject(m_socketServ);
}

// Builds the new ids slot by slot from the current troop, with change.target going to slot
// change.idx. The caller must have checked idx, which is used as an array index here.
TroopConfigReqCMD::Troop TroopConfigReqCMD::troopAfter(const PlayerVO& player, const TroopVexarParam& change) {
    Troop troop;
    const auto target = static_cast<std::size_t>(change.idx);
    for (std::size_t i = 0; i < troop.ids.size(); ++i) {
        const auto& slot = player.troopVec1[i];
        if (i == target) {
            troop.ids[i] = change.target;
        } else if (!slot) {
            continue;
        } else if (slot->dbID != change.target) {
            troop.ids[i] = slot->dbID;
        } else if (const auto& displaced = player.troopVec1[target]) {
            // The moved pair leaves this slot and the one it displaces takes it, which makes a
            // swap. With 11 and 22 in slots 0 and 1, putting 22 on slot 0 gives 22, 11 and the
            // count stays 2.
            troop.ids[i] = displaced->dbID;
        } else {
            // The target slot was empty, so the pair simply moves and its old slot isn't counted.
            // Moving 11 from slot 0 to an empty slot 2 therefore leaves the count as it was.
            continue;
        }
        ++troop.count;
    }
    return troop;
}

void TroopConfigReqCMD::execute(const TroopVexarParam& change) {
    // A negative idx has to be stopped here, before troopAfter casts it to an unsigned index.
    if (change.idx < 0 || change.idx >= static_cast<std::int32_t>(PlayerVO::MAIN_TROOP_SIZE)) {
        platform::logWarning("TroopConfigReqCMD: slot " + std::to_string(change.idx) +
                             " is outside the main troop; nothing is sent");
        return;
    }
    const PlayerVO& player = *m_selfModel->playerVO;
    const Troop troop = troopAfter(player, change);
    // The limit applies to the size after the change, so a swap is held to the level for the
    // current size. A size without an entry has no limit.
    if (const auto level = m_embattleConf->levelFor(troop.count); level && player.level < *level) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::generateString(GlobalString::EMBATTLE_LEVELNOTENOUGH, *level, troop.count));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    protocol::U2Channel_TroopVexar request;
    request.set_ntroopid(EnumTroopID::troopid_main);
    // Entry 0 is slot 0 here, while in the answer the first position is entry 1.
    for (const std::uint32_t id : troop.ids) {
        request.add_vvexarid(platform::num::toInt32(static_cast<double>(id)));
    }
    m_socketServ->send(EnumProto::U2CHANEL_NMID_TroopVexar, request);
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
}

} // namespace vexar
