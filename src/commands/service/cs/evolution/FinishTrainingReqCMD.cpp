/*
 * Sends the request to end the training in one slot, passing on the slot index and the gold value.
 */
#include "commands/service/cs/evolution/FinishTrainingReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/evolution.pb.h"
#include "services/SocketService.h"
#include "services/ids/EvolutionIds.h"

namespace vexar {

void FinishTrainingReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void FinishTrainingReqCMD::execute(const TrainingFinishVO& request) {
    protocol::U2Channel_FinishTrain message;
    message.set_ntrainindex(request.idx);
    message.set_bgold(request.gold);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_FinishTrain, message);
    // Only a gold value of exactly 1 raises the wait window, and it does so after the send; any
    // other value leaves the screen as it was.
    if (request.gold == 1) {
        m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    }
}

} // namespace vexar
