/*
 * Sends a pilot id and a talent id, taken from the picked record, as one learn request behind the
 * wait window.
 */
#include "commands/service/cs/talent/TalentLearnReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilotstrong.pb.h"
#include "services/SocketService.h"
#include "services/ids/PilotStrongIds.h"

namespace vexar {

void TalentLearnReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void TalentLearnReqCMD::execute(const std::shared_ptr<AllTalentData>& record) {
    // Checked before SHOW_WAIT: with no record nothing is sent, so no answer would come to take
    // the window away.
    if (!record) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_LearnTalent request;
    request.set_npilotdbid(record->pilot);
    request.set_ntalentid(record->id);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_LearnTalent, request);
}

} // namespace vexar
