/*
 * Checks the position and sends the wanted pair id, leaving PlayerVO alone until
 * SetHelpTroopVexarCMD receives the answer.
 */
#include "commands/service/cs/formation/SetHelpTroopVexarReqCMD.h"

#include "enums/EnumEventType.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/formation.pb.h"
#include "services/SocketService.h"
#include "services/ids/FormationIds.h"

#include <string>

namespace vexar {

void SetHelpTroopVexarReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SetHelpTroopVexarReqCMD::execute(const HelpTroopVexarParam& change) {
    // A bad position returns before SHOW_WAIT, since no answer would follow to close the window.
    // The id isn't checked, because 0 is a valid request to empty the position.
    if (change.pos < 1 || change.pos > static_cast<std::int32_t>(PlayerVO::HELP_TROOP_SIZE)) {
        platform::logWarning("SetHelpTroopVexarReqCMD: help position " + std::to_string(change.pos) +
                             " does not exist; nothing is sent");
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SetHelpTroopVexar request;
    request.set_npos(change.pos);
    // The message field takes a signed number, hence the conversion; the answer's id goes back
    // through toUint32 before the pair is looked up.
    request.set_nvexardbid(platform::num::toInt32(static_cast<double>(change.dbid)));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar, request);
}

} // namespace vexar
