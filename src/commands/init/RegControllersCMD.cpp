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
#include "services/SocketEvents.h"

#include <vector>

namespace vexar {
namespace {

template <typename C, typename T> platform::CommandBinding binding(const platform::EventKey<T>& event) {
    return platform::CommandBinding::of<C>(event);
}

} // namespace

std::span<const platform::CommandBinding> RegControllersCMD::bindings() {
    static const std::vector<platform::CommandBinding> bindings = {
        // Client core
        binding<QuitGameCMD>(EnumEventType::QUIT_GAME),
        binding<ErrorCodeCMD>(EnumEventType::ERROR_CODE),
        binding<RefreshWebPageCMD>(EnumEventType::REFRESH_WEBPAGE),
        binding<OpenUrlCMD>(EnumEventType::OPEN_URL),
        binding<LoadGroupCMD>(EnumEventType::LOADGROUP),
        // Network transport and message dispatch
        binding<DisconnectedCMD>(SocketEvents::MSG_DISCONNECT),
        binding<ServerTimeCMD>(EnumProto::S2U_NMID_ServerTime),
        binding<ForceDisconnectCMD>(EnumProto::S2U_NMID_FORCEDISCONNECT),
        // Game data and player state
        binding<MoneyCommand>(EnumProto::CHANEL2U_NMID_MONEY),
        binding<DayUpdateCMD>(EnumProto::CHANEL2U_NMID_DayUpdate),
        binding<UserDataCMD>(EnumProto::CHANEL2U_NMID_UserData),
        // User-interface toolkit
        binding<ShowAlertCMD>(EnumEventType::SHOW_ALERT),
        binding<ShowWaitCMD>(EnumEventType::SHOW_WAIT),
        binding<ShowViewGiftCMD>(EnumEventType::SHOW_VIEWGIFT),
        // Account, login and platform services
        binding<ConnectLSCMD>(EnumEventType::CONNECT_LS),
        binding<ShowLoginCMD>(EnumEventType::SHOW_LOGIN),
        binding<ShowSelServeCMD>(EnumEventType::SHOW_SELSERVER),
        binding<ShowZonesCMD>(EnumEventType::SHOW_ZONE),
        binding<StartLoginCMD>(EnumEventType::START_LOGIN),
        binding<ShowBindMobileCMD>(EnumEventType::SHOW_BINDMOBILE),
        binding<ShowChangePwdCMD>(EnumEventType::SHOW_CHANGEPWD),
        binding<ShowBindWndCMD>(EnumEventType::SHOW_BIND),
        binding<AutoRegReqCMD>(EnumEventType::AUTO_REG),
        binding<ShowRolesCMD>(EnumEventType::SHOW_ROLES),
        binding<ConnectedCMD>(SocketEvents::MSG_CONNECT),
        binding<LoginAckCMD>(EnumProto::LS2U_NMID_Login),
        binding<RegCMD>(EnumProto::LS2U_NMID_Register),
        binding<RolesCMD>(EnumProto::LS2U_NMID_Roles),
        binding<ChooseRoleLoginCMD>(EnumProto::U2LS_NMID_ChooseRoleLogin),
        binding<LoginCSAckCMD>(EnumProto::CHANEL2U_NMID_Login_ACK),
        binding<NameAndIconReqCMD>(EnumProto::U2CHANEL_NMID_SetNameAndHead),
        binding<NameAndIconAckCMD>(EnumProto::CHANEL2U_NMID_SetNameAndHead),
    };
    return bindings;
}

void RegControllersCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void RegControllersCMD::execute() {
    for (const auto& binding : bindings()) {
        regController(binding);
    }
}

void RegControllersCMD::regController(const platform::CommandBinding& binding) {
    platform::addBean(*m_dispatcher, platform::BeanAddition::binding(binding));
}

} // namespace vexar
