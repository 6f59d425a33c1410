#include "commands/init/RegProtosCMD.h"

#include "platform/container/Injector.h"
#include "protocol/common.pb.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "services/EnumProto.h"

namespace vexar {

namespace {

constexpr RegProtosCMD::Registration kRegistrations[] = {
    RegProtosCMD::Registration::of(EnumProto::LS2U_NMID_Login),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_Login_ACK),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_MONEY),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_UserData),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_DayUpdate),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_GuildWarStart),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_UserBack),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_SetNameAndHead),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_BossWarStart),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_FinishLogin),
    RegProtosCMD::Registration::of(EnumProto::LS2U_NMID_Register),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_GuildWarUserDead),
    RegProtosCMD::Registration::of(EnumProto::CHANEL2U_NMID_SellSilverOrgan),
    RegProtosCMD::Registration::of(EnumProto::LS2U_NMID_Roles),
    RegProtosCMD::Registration::of(EnumProto::S2U_NMID_FORCEDISCONNECT),
    RegProtosCMD::Registration::of(EnumProto::S2U_NMID_ServerTime),
};

} // namespace

std::span<const RegProtosCMD::Registration> RegProtosCMD::registrations() {
    return kRegistrations;
}

void RegProtosCMD::inject(platform::Injector& injector) {
    injector.inject(m_socketServ);
}

void RegProtosCMD::execute() {
    for (const auto& registration : kRegistrations) {
        m_socketServ->registerHandler(registration.id, registration.type);
    }
}

} // namespace vexar
