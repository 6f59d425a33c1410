#include "commands/service/ServerTimeCMD.h"

#include "models/PingModel.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/common.pb.h"
#include "services/SocketService.h"

namespace vexar {

void ServerTimeCMD::inject(platform::Injector& injector) {
    injector.inject(m_pingModel);
}

void ServerTimeCMD::execute(const platform::Event& event) {
    const auto message = SocketService::messageAs<protocol::Channel2U_ServerTime>(event);
    if (!message) {
        platform::logError("ServerTimeCMD: event " + event.type + " carries no server time");
        return;
    }
    m_pingModel->initServerTime(static_cast<double>(message->nservertime()));
}

} // namespace vexar
