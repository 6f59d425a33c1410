// The channel codes of chat lines, as the game server writes them in nmode: the player writes to
// the world or to the guild; system announcements and game-master lines come only from the server.
#pragma once

#include <cstdint>

namespace vexar {

class EnumChatModel {
public:
    EnumChatModel() = delete;

    // Never sent; a line received with it is dropped.
    static constexpr std::int32_t chatmode_none = 0;
    static constexpr std::int32_t chatmode_public = 1;
    static constexpr std::int32_t chatmode_system = 2;
    static constexpr std::int32_t chatmode_gm = 3;
    static constexpr std::int32_t chatmode_guild = 4;
};

} // namespace vexar
