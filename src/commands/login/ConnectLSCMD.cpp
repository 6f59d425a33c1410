#include "commands/login/ConnectLSCMD.h"

#include "commands/login/LoginAlert.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "services/SocketService.h"

namespace vexar {

void ConnectLSCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_socketServ);
}

void ConnectLSCMD::execute() {
    const auto& zone = m_loginModel->currZone();
    if (!zone || zone->vecLS.empty()) {
        platform::logError(zone
                               ? "ConnectLSCMD: the zone " + std::to_string(zone->id) + " has no login server"
                               : std::string("ConnectLSCMD: no zone is chosen"));
        LoginAlert::plain(*m_dispatcher, GlobalString::NETWORK_ERR);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    const auto count = static_cast<std::int32_t>(zone->vecLS.size());
    auto& server =
        zone->vecLS[count == 1 ? 0 : static_cast<std::size_t>(GlobalFunction::randRange(0, count - 1))];
    applyStartParameters(server);
    m_socketServ->connect(GlobalVar::g_idLS, server.host, server.port);
}

void ConnectLSCMD::applyStartParameters(LoginServerVO& server) {
    const auto& parameters = GlobalConfig::g_snsParam;
    if (const auto host = parameters.find("host"); host != parameters.end()) {
        server.host = host->second;
    }
    if (const auto port = parameters.find("port"); port != parameters.end()) {
        server.port = platform::num::toInt32(platform::num::toNumber(port->second));
    }
}

} // namespace vexar
