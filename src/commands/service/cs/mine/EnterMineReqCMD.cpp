/*
 * Chooses between the mine list already in the model and a request to the server. Both ways end in
 * MineWire::openMineMap, called here or by EnterMineAckCMD once the answer has filled the list.
 */
#include "commands/service/cs/mine/EnterMineReqCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/mine.pb.h"
#include "services/SocketService.h"
#include "services/ids/MineIds.h"

namespace vexar {

void EnterMineReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
    injector.inject(m_socketServ);
}

void EnterMineReqCMD::execute(const std::int32_t& grade) {
    const auto* held = m_mineModel->mines(grade);
    // A null pointer and an empty list both lead to a request, so a grade that was answered with
    // no mines is asked for again.
    if (held && !held->empty()) {
        MineWire::openMineMap(*m_dispatcher);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_MineOwnerInfo message;
    message.set_nminequality(grade);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Mine_Req, message);
}

} // namespace vexar
