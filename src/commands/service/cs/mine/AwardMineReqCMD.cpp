/*
 * Sends the database id of the mine being given up and changes nothing in the model;
 * AwardMineAckCMD credits the payout when the answer comes.
 */
#include "commands/service/cs/mine/AwardMineReqCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "enums/EnumEventType.h"
#include "models/vo/MineVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/mine.pb.h"
#include "services/SocketService.h"
#include "services/ids/MineIds.h"

namespace vexar {

void AwardMineReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AwardMineReqCMD::execute(const MineInfoParam& request) {
    // Tested before the wait window goes up, which would otherwise stay with no request sent that
    // could end it.
    if (!request.mine) {
        platform::logError("AwardMineReqCMD: an abandonment without its mine is not sent");
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AwardMine message;
    // wireOf puts the model's id into the form of the message field.
    message.set_nminedbid(MineWire::wireOf(request.mine->dbID));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AwardMine, message);
}

} // namespace vexar
