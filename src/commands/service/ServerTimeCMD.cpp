/*
 * Passes the time in the message, converted to double, to the ping model, whose clock other
 * commands read through serverTime().
 */
#include "commands/service/ServerTimeCMD.h"

#include "models/PingModel.h"
#include "platform/container/Injector.h"
#include "protocol/common.pb.h"

namespace vexar {

void ServerTimeCMD::inject(platform::Injector& injector) {
    injector.inject(m_pingModel);
}

void ServerTimeCMD::execute(const protocol::Channel2U_ServerTime& message) {
    m_pingModel->initServerTime(static_cast<double>(message.nservertime()));
}

} // namespace vexar
