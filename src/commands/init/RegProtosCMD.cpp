#include "commands/init/RegProtosCMD.h"

#include "platform/container/Injector.h"
#include "protocol/common.pb.h"
#include "protocol/player.pb.h"
#include "services/EnumProto.h"

namespace vexar {

namespace {

template <typename T> SocketService::MessageType classOf() {
    return &T::default_instance();
}

SocketService::MessageType noBody() {
    return SocketService::NO_BODY;
}

constexpr RegProtosCMD::Registration kRegistrations[] = {
    {EnumProto::CHANEL2U_NMID_MONEY, classOf<protocol::Channel2U_UserCoin>},
    {EnumProto::CHANEL2U_NMID_UserData, classOf<protocol::Channel2U_UserData>},
    {EnumProto::CHANEL2U_NMID_DayUpdate, noBody},
    {EnumProto::CHANEL2U_NMID_GuildWarStart, noBody},
    {EnumProto::CHANEL2U_NMID_UserBack, noBody},
    {EnumProto::CHANEL2U_NMID_BossWarStart, noBody},
    {EnumProto::CHANEL2U_NMID_FinishLogin, noBody},
    {EnumProto::CHANEL2U_NMID_GuildWarUserDead, noBody},
    {EnumProto::CHANEL2U_NMID_SellSilverOrgan, noBody},
    {EnumProto::S2U_NMID_FORCEDISCONNECT, noBody},
    {EnumProto::S2U_NMID_ServerTime, classOf<protocol::Channel2U_ServerTime>},
};

} // namespace

std::span<const RegProtosCMD::Registration> RegProtosCMD::registrations() {
    return kRegistrations;
}

void RegProtosCMD::inject(platform::Injector& injector) {
    injector.inject(m_socketServ);
}

void RegProtosCMD::execute(const platform::Event&) {
    for (const auto& registration : kRegistrations) {
        m_socketServ->registerHandler(registration.id, registration.type());
    }
}

} // namespace vexar
