// The kinds of the guild's war log (the type of a guild log push); GuildWarModel::addGuildMsg
// picks a WAR_GUILD_LOG_ text by the kind, the side of the guild and the point's group.
#pragma once

#include <cstdint>

namespace vexar {

class EnumWarGuildLogType final {
public:
    EnumWarGuildLogType() = delete;

    static constexpr std::int32_t warguildlog_losttile = 0;
    static constexpr std::int32_t warguildlog_wintile = 1;
    // A member of the guild attacked the other guild's ship and lost, or won.
    static constexpr std::int32_t warguildlog_attackship_failed = 2;
    static constexpr std::int32_t warguildlog_attackship_win = 3;
};

} // namespace vexar
