#include "commands/init/RegControllersCMD.h"

#include "commands/common/ErrorCodeCMD.h"
#include "commands/common/LoadGroupCMD.h"
#include "commands/common/OpenUrlCMD.h"
#include "commands/common/QuitGameCMD.h"
#include "commands/common/RefreshWebPageCMD.h"
#include "commands/common/ShowAlertCMD.h"
#include "commands/common/ShowViewGiftCMD.h"
#include "commands/common/ShowWaitCMD.h"
#include "commands/service/DisconnectedCMD.h"
#include "commands/service/ForceDisconnectCMD.h"
#include "commands/service/ServerTimeCMD.h"
#include "commands/service/cs/DayUpdateCMD.h"
#include "commands/service/cs/MoneyCommand.h"
#include "commands/service/cs/UserDataCMD.h"
#include "enums/EnumEventType.h"
#include "platform/container/BeanAddition.h"
#include "platform/container/Injector.h"
#include "services/EnumProto.h"
#include "tqfw/net/socket/BaseProtocols.h"

#include <string>
#include <vector>

namespace vexar {
namespace {

template <typename C> platform::CommandBinding bind(std::string eventName) {
    return platform::CommandBinding::of<C>(std::move(eventName));
}

// A local socket event is named by its id in decimal.
std::string socketEvent(std::uint16_t id) {
    return std::to_string(id);
}

} // namespace

std::span<const platform::CommandBinding> RegControllersCMD::bindings() {
    static const std::vector<platform::CommandBinding> bindings = {
        // Client core
        bind<QuitGameCMD>(EnumEventType::QUIT_GAME),
        bind<ErrorCodeCMD>(EnumEventType::ERROR_CODE),
        bind<RefreshWebPageCMD>(EnumEventType::REFRESH_WEBPAGE),
        bind<OpenUrlCMD>(EnumEventType::OPEN_URL),
        bind<LoadGroupCMD>(EnumEventType::LOADGROUP),
        // Network transport and message dispatch
        bind<DisconnectedCMD>(socketEvent(BaseProtocols::MSG_DISCONNECT)),
        bind<ServerTimeCMD>(EnumProto::S2U_NMID_ServerTime),
        bind<ForceDisconnectCMD>(EnumProto::S2U_NMID_FORCEDISCONNECT),
        // Game data and player state
        bind<MoneyCommand>(EnumProto::CHANEL2U_NMID_MONEY),
        bind<DayUpdateCMD>(EnumProto::CHANEL2U_NMID_DayUpdate),
        bind<UserDataCMD>(EnumProto::CHANEL2U_NMID_UserData),
        // User-interface toolkit
        bind<ShowAlertCMD>(EnumEventType::SHOW_ALERT),
        bind<ShowWaitCMD>(EnumEventType::SHOW_WAIT),
        bind<ShowViewGiftCMD>(EnumEventType::SHOW_VIEWGIFT),
    };
    return bindings;
}

void RegControllersCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void RegControllersCMD::execute(const platform::Event&) {
    for (const auto& binding : bindings()) {
        regController(binding);
    }
}

void RegControllersCMD::regController(const platform::CommandBinding& binding) {
    platform::addBean(*m_dispatcher, platform::BeanAddition::binding(binding));
}

} // namespace vexar
