#include "commands/init/RegControllersCMD.h"

#include "commands/account/ShowBindMobileCMD.h"
#include "commands/account/ShowBindWndCMD.h"
#include "commands/account/ShowChangePwdCMD.h"
#include "commands/common/ErrorCodeCMD.h"
#include "commands/common/LoadGroupCMD.h"
#include "commands/common/OpenUrlCMD.h"
#include "commands/common/QuitGameCMD.h"
#include "commands/common/RefreshWebPageCMD.h"
#include "commands/common/ShowAlertCMD.h"
#include "commands/common/ShowViewGiftCMD.h"
#include "commands/common/ShowWaitCMD.h"
#include "commands/login/AutoRegReqCMD.h"
#include "commands/login/ConnectLSCMD.h"
#include "commands/login/ConnectedCMD.h"
#include "commands/login/ShowLoginCMD.h"
#include "commands/login/ShowRolesCMD.h"
#include "commands/login/ShowSelServeCMD.h"
#include "commands/login/ShowZonesCMD.h"
#include "commands/login/StartLoginCMD.h"
#include "commands/service/DisconnectedCMD.h"
#include "commands/service/ForceDisconnectCMD.h"
#include "commands/service/ServerTimeCMD.h"
#include "commands/service/cs/DayUpdateCMD.h"
#include "commands/service/cs/LoginCSAckCMD.h"
#include "commands/service/cs/MoneyCommand.h"
#include "commands/service/cs/NameAndIconAckCMD.h"
#include "commands/service/cs/NameAndIconReqCMD.h"
#include "commands/service/cs/UserDataCMD.h"
#include "commands/service/ls/ChooseRoleLoginCMD.h"
#include "commands/service/ls/LoginAckCMD.h"
#include "commands/service/ls/RegCMD.h"
#include "commands/service/ls/RolesCMD.h"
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
        // Account, login and platform services
        bind<ConnectLSCMD>(EnumEventType::CONNECT_LS),
        bind<ShowLoginCMD>(EnumEventType::SHOW_LOGIN),
        bind<ShowSelServeCMD>(EnumEventType::SHOW_SELSERVER),
        bind<ShowZonesCMD>(EnumEventType::SHOW_ZONE),
        bind<StartLoginCMD>(EnumEventType::START_LOGIN),
        bind<ShowBindMobileCMD>(EnumEventType::SHOW_BINDMOBILE),
        bind<ShowChangePwdCMD>(EnumEventType::SHOW_CHANGEPWD),
        bind<ShowBindWndCMD>(EnumEventType::SHOW_BIND),
        bind<AutoRegReqCMD>(EnumEventType::AUTO_REG),
        bind<ShowRolesCMD>(EnumEventType::SHOW_ROLES),
        bind<ConnectedCMD>(socketEvent(BaseProtocols::MSG_CONNECT)),
        bind<LoginAckCMD>(EnumProto::LS2U_NMID_Login),
        bind<RegCMD>(EnumProto::LS2U_NMID_Register),
        bind<RolesCMD>(EnumProto::LS2U_NMID_Roles),
        bind<ChooseRoleLoginCMD>(EnumProto::U2LS_NMID_ChooseRoleLogin),
        bind<LoginCSAckCMD>(EnumProto::CHANEL2U_NMID_Login_ACK),
        bind<NameAndIconReqCMD>(EnumProto::U2CHANEL_NMID_SetNameAndHead),
        bind<NameAndIconAckCMD>(EnumProto::CHANEL2U_NMID_SetNameAndHead),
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
