/*
 * Checks the wanted help position and sends it to the server. PlayerVO isn't changed here;
 * ActiveHelpTroopPosCMD stores the new count from the answer.
 */
#include "commands/service/cs/formation/ActiveHelpTroopPosReqCMD.h"

#include "enums/EnumEventType.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/formation.pb.h"
#include "services/SocketService.h"
#include "services/ids/FormationIds.h"

#include <string>

namespace vexar {

void ActiveHelpTroopPosReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ActiveHelpTroopPosReqCMD::execute(const std::int32_t& pos) {
    // The check comes before SHOW_WAIT: a refused position sends no request, so no answer would
    // come to lift the window again.
    if (pos < 1 || pos > static_cast<std::int32_t>(PlayerVO::HELP_TROOP_SIZE)) {
        platform::logWarning("ActiveHelpTroopPosReqCMD: help position " + std::to_string(pos) +
                             " does not exist; nothing is sent");
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ActiveHelpTroopPos request;
    request.set_npos(pos);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ActiveHelpTroopPos, request);
}

} // namespace vexar
