/*
 * Checks a training request against the local slots and the player's VIP level, and sends it only
 * when every check passes. Nothing in the model changes here; StartTrainingAckCMD writes the
 * training once the server has answered. The range check comes first because both the slot lookup
 * and the table of VIP levels index with the request's values.
 */
#include "commands/service/cs/evolution/StartTrainingReqCMD.h"

#include "common/MessageVO.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/evolution.pb.h"
#include "services/SocketService.h"
#include "services/ids/EvolutionIds.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {
namespace {

// Both the upper bound of the accepted modes and the size of the table of VIP levels, so a further
// mode needs a further entry there.
constexpr std::int32_t kModeCount = 4;

} // namespace

void StartTrainingReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
    injector.inject(m_selfModel);
    injector.inject(m_vipConf);
}

void StartTrainingReqCMD::execute(const TrainingStartVO& request) {
    const auto& slots = m_selfModel->vecTraining;
    if (request.idx < 0 || static_cast<std::size_t>(request.idx) >= slots.size() || request.mode < 1 ||
        request.mode > kModeCount) {
        platform::logWarning("StartTrainingReqCMD: slot " + std::to_string(request.idx) + ", mode " +
                             std::to_string(request.mode) + " is no training; nothing sent");
        return;
    }
    const auto alert = [this](const std::string& text) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(text);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    };
    const auto& slot = slots[static_cast<std::size_t>(request.idx)];
    // A missing slot is answered like an empty one: the player is asked to choose a pair.
    if (!slot || !slot->vexarWithPilot) {
        alert(GlobalString::SELECT_MS_FIRST);
        return;
    }
    const std::int32_t vip = m_selfModel->playerVO->vipLevel;
    // Indexed by mode - 1: mode 1 needs level 0, and mode 3 reads the third entry, highTrainLevel.
    const std::int32_t needed[kModeCount] = {0, m_vipConf->middleTrainLevel(), m_vipConf->highTrainLevel(),
                                             m_vipConf->topTrainLevel()};
    if (vip < needed[request.mode - 1]) {
        alert(GlobalString::VIP_LOWER);
        return;
    }
    // Raised only after the last refusal, so a refused request never puts up the wait window.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_TrainVexar message;
    message.set_ntrainmode(request.mode);
    message.set_ntrainindex(request.idx);
    message.set_ntrainvexardbid(platform::num::toInt32(request.dbid));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_TrainVexar, message);
}

} // namespace vexar
