#include "commands/login/AutoRegReqCMD.h"

#include "commands/login/LoginAlert.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/ILauncher.h"
#include "login/NuvelIOSService.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

#include <nlohmann/json.hpp>

namespace vexar {

void AutoRegReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_platformModel);
}

void AutoRegReqCMD::execute() {
    if (!NuvelIOSService::servesEdition()) {
        LoginAlert::plain(*m_dispatcher, GlobalString::NOT_OPEN);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    const std::string idfa = GlobalConfig::g_Loader ? GlobalConfig::g_Loader->getIDFA() : std::string();
    m_platformModel->accountOpForIOS(PlatformModel::IOS_AUTOREG, nlohmann::json{{"idfa", idfa}});
}

} // namespace vexar
