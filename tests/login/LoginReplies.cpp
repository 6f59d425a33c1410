/*
 * Sends protobuf messages as frames of a scripted peer and builds the ready-made answers for a
 * login that succeeds. The role list comes first, the acceptance then points the client at the
 * scripted game server, and the snapshot and the boss state are what that server replies with. The
 * tests compare the client's models with these fixed values, so changing one here means changing
 * the expectations there.
 */
#include "LoginReplies.h"

#include "protocol/ProtoCodec.h"

namespace logintest {

using testsupport::ScriptedPeer;

void send(ScriptedPeer& peer, std::uint16_t id, const google::protobuf::Message& message) {
    peer.sendFrame(id, vexar::ProtoCodec::encode(message));
}

protocol::LS2U_Roles twoRoles() {
    protocol::LS2U_Roles roles;
    roles.set_nret(0);
    auto* first = roles.add_vroles();
    first->set_nroledbid(11);
    first->set_strname("Ann");
    first->set_nlevel(30);
    first->set_nheadid(1205);
    first->set_nserverid(1);
    // Bo is the role the client cannot fully resolve: neither head 4242 nor zone 77 is known to
    // it, so the icon address and server name stay empty.
    auto* second = roles.add_vroles();
    second->set_nroledbid(12);
    second->set_strname("Bo");
    second->set_nlevel(2);
    second->set_nheadid(4242);
    second->set_nserverid(77);
    return roles;
}

protocol::LS2U_Login accepted(const ScriptedPeer& gameServer) {
    protocol::LS2U_Login login;
    login.set_bver(1);
    login.set_nserverid(5);
    login.set_strip("127.0.0.1");
    login.set_nport(gameServer.port());
    // Negative on purpose, as the client keeps the code unsigned and has to send the same bits
    // back.
    login.set_nauthencode(-1234567);
    login.set_ndbid(4001);
    login.set_strsnsid("acc-4001");
    return login;
}

// A head of 0 marks a role not yet named, which leads to character creation and not to the city.
protocol::Channel2U_Login snapshot(std::int32_t head) {
    protocol::Channel2U_Login answer;
    answer.set_bret(0);
    answer.set_nplayergsid(70);
    answer.set_nplayerdbid(4001);
    answer.set_strname("Ann");
    answer.set_strlocation("Mars");
    answer.set_nuserlevel(3);
    answer.set_ngold(500);
    answer.set_nsilver(12000);
    answer.set_nexp(400);
    answer.set_nenergy(40);
    answer.set_nmaxenergy(80);
    answer.set_ntitle(2);
    answer.set_nviplv(2);
    answer.set_nsignupday(61);
    answer.set_nfreshtask(1);
    answer.set_ncsid(9);
    answer.set_nonlinetime(3);
    answer.set_nregistertime(1400000000);
    answer.add_vvipitems(5001);
    answer.set_nheadid(head);
    answer.set_nchatcount(4);
    answer.add_vpayeditems(7);
    answer.set_nmonthpayitemtime(1500000000);
    return answer;
}

protocol::Channel2U_BossInfo bossInfo() {
    protocol::Channel2U_BossInfo info;
    info.set_norganid(103);
    info.set_npilotid(1205);
    info.set_nlevel(40);
    info.set_ninithp(2000000);
    info.set_nculhp(1500000);
    info.set_ntitle(1);
    info.set_nnextorganid(102);
    info.set_nnextpilotid(1201);
    info.set_nnextbosshp(2500000);
    info.set_strkillername("Valkyrie");
    info.set_nawardsilver(0);
    info.set_nawardprestige(0);
    info.set_nawardyueli(0);
    info.set_nnextbossbegintime(0);
    info.set_nculbossbegintime(0);
    return info;
}

} // namespace logintest
