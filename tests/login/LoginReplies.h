// The scripted servers' side of the login road, shared by the login tests: the message ids the
// client sends on the way, the kit's login report, and the answers of the login and game servers.
#pragma once

#include "protocol/bosswar.pb.h"
#include "protocol/login.pb.h"
#include "support/ScriptedPeer.h"

#include <cstdint>

namespace logintest {

inline constexpr std::uint16_t PHONE_LOGIN = 4098;
inline constexpr std::uint16_t ACCOUNT_LOGIN = 4097;
inline constexpr std::uint16_t ROLE_LOGIN = 4612;
inline constexpr std::uint16_t GAME_LOGIN = 4102;
inline constexpr std::uint16_t BOSS_INFO = 4468;

// The publisher kit's report of a successful login.
inline constexpr const char* kKitLogin =
    R"({"result":1,"userid":"kit-77","token":"tk","tokenexpire":"3600","sign":"sg"})";

void send(testsupport::ScriptedPeer& peer, std::uint16_t id, const google::protobuf::Message& message);

// The role list: Ann (level 30, head 1205, zone 1) and Bo (level 2, head 4242, zone 77).
protocol::LS2U_Roles twoRoles();
// The login server's acceptance pointing at the game server, with an authentication code.
protocol::LS2U_Login accepted(const testsupport::ScriptedPeer& gameServer);
// The game server's snapshot of Ann with the head given.
protocol::Channel2U_Login snapshot(std::int32_t head);
// The world boss's state that every game-server login asks for (4468) and waits for.
protocol::Channel2U_BossInfo bossInfo();

} // namespace logintest
