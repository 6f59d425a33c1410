/*
 * Opens the wait window and sends the sign-in request. The argument goes out unchanged as bvip,
 * the same-named field by which the answer command later chooses between the VIP and the daily
 * path.
 */
#include "commands/service/cs/activity/SignupReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/activity.pb.h"
#include "services/SocketService.h"
#include "services/ids/ActivityIds.h"

namespace vexar {

void SignupReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SignupReqCMD::execute(const std::int32_t& vip) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_Signup message;
    message.set_bvip(vip);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_Signup, message);
}

} // namespace vexar
