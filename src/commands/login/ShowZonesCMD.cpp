#include "commands/login/ShowZonesCMD.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

namespace vexar {

void ShowZonesCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
}

void ShowZonesCMD::execute() {
    platform::logInfo("ShowZonesCMD");
    const std::int32_t next = chooseZoneOfStartParameters() ? LOGIN_WINDOW : SERVER_SELECTION;
    m_dispatcher->dispatch(EnumEventType::START_LOGIN, next);
}

bool ShowZonesCMD::chooseZoneOfStartParameters() {
    const auto serverId = GlobalConfig::g_snsParam.find("serverid");
    if (serverId == GlobalConfig::g_snsParam.end()) {
        return false;
    }
    auto zone = m_loginModel->getZone(platform::num::toInt32(platform::num::toNumber(serverId->second)));
    if (!zone) {
        platform::logInfo("can not find the server " + serverId->second);
        return false;
    }
    m_loginModel->currZone(std::move(zone));
    platform::logInfo("connect to server " + serverId->second + " directly");
    return true;
}

} // namespace vexar
