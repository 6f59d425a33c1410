// A player's role towards a guild; a higher value is a higher role (the member list sorts by it,
// highest first).
#pragma once

#include <cstdint>

namespace vexar {

class EnumGuildMemberType final {
public:
    EnumGuildMemberType() = delete;

    static constexpr std::int32_t guildmembertype_none = 0;
    static constexpr std::int32_t guildmembertype_applicant = 1;
    static constexpr std::int32_t guildmembertype_member = 2;
    static constexpr std::int32_t guildmembertype_officer = 3;
    static constexpr std::int32_t guildmembertype_king = 4;

    // Member, officer or leader: the roles that make the player one of the guild.
    static constexpr bool isMember(std::int32_t role) {
        return role >= guildmembertype_member && role <= guildmembertype_king;
    }
};

} // namespace vexar
