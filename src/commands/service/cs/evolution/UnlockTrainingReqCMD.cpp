/*
 * Checks that slots are unlocked in order and sends the request; the slot itself stays as it is
 * until UnlockTrainingAckCMD opens it. The order is judged by the local open marks, so they must
 * be current when this runs.
 */
#include "commands/service/cs/evolution/UnlockTrainingReqCMD.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/TrainingVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"
#include "services/SocketService.h"
#include "services/ids/EvolutionIds.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void UnlockTrainingReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
    injector.inject(m_selfModel);
}

void UnlockTrainingReqCMD::execute(const TrainingUnlockVO& request) {
    const auto& slots = m_selfModel->vecTraining;
    if (request.id < 0 || static_cast<std::size_t>(request.id) >= slots.size()) {
        platform::logWarning("UnlockTrainingReqCMD: no training slot " + std::to_string(request.id) + "; nothing sent");
        return;
    }
    // Slot 0 skips this check, which also keeps the index request.id - 1 from falling below 0. For
    // slot 3, slot 2 must exist and be open.
    if (request.id > 0) {
        const auto& before = slots[static_cast<std::size_t>(request.id - 1)];
        if (!before || !before->bOpen) {
            auto alert = ObjectPool::borrow<MessageVO>();
            alert->init(GlobalString::UNLOCK_PRE_FIRST);
            m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
            return;
        }
    }
    // Reached only when the request will be sent, so an alert is never joined by the wait window.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ActiveTrainIndex message;
    message.set_ntrainindex(request.id);
    message.set_bflag(request.flag);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, message);
}

} // namespace vexar
