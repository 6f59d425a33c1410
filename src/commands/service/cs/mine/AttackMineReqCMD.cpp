/*
 * Checks the player's counters of the grade before a robbery request goes out; a refusal shows an
 * alert and ends the command. The attack is not deducted here: AttackMineAckCMD does that when the
 * answer arrives.
 */
#include "commands/service/cs/mine/AttackMineReqCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/mine.pb.h"
#include "services/SocketService.h"
#include "services/ids/MineIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

void alert(platform::EventDispatcher& dispatcher, const std::string& text) {
    // The message comes from the shared pool and is filled before the dispatch, since listeners
    // read its text.
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    dispatcher.dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace

void AttackMineReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
    injector.inject(m_socketServ);
}

void AttackMineReqCMD::execute(const MineInfoParam& request) {
    if (!request.mine) {
        platform::logError("AttackMineReqCMD: a robbery without its mine is not sent");
        return;
    }
    // Null while userMineInfo is unset and also when the grade has no counters, so both tests
    // below check the pointer first.
    const auto* counters = m_mineModel->userMineInfo ? m_mineModel->userMineInfo->counters(request.type) : nullptr;
    if (counters && counters->remainAttackCount <= 0) {
        alert(*m_dispatcher, GlobalString::NO_MINE_ATTACK);
        return;
    }
    if (counters && counters->bOwned) {
        alert(*m_dispatcher, GlobalString::HOLD_A_MINE);
        return;
    }
    // Raised only after the last refusal; any earlier, the wait window would stay up with no
    // answer on its way to remove it.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AttackMineOwner message;
    message.set_nminedbid(MineWire::wireOf(request.mine->dbID));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AttackMine, message);
}

} // namespace vexar
