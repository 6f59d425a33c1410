// The kind of a guild event (the ntype of a msgGuildEvent); GuildModel::addEvent builds each
// kind's line.
#pragma once

#include <cstdint>

namespace vexar {

class EnumGuildEventType final {
public:
    EnumGuildEventType() = delete;

    static constexpr std::int32_t guildeventtype_none = 0;
    static constexpr std::int32_t guildeventtype_create = 1;
    static constexpr std::int32_t guildeventtype_allowjoin = 2;
    static constexpr std::int32_t guildeventtype_upto_officer = 3;
    static constexpr std::int32_t guildeventtype_downto_member = 4;
    static constexpr std::int32_t guildeventtype_kickout = 5;
    static constexpr std::int32_t guildeventtype_devote = 6;
    static constexpr std::int32_t guildeventtype_change_king = 7;
    static constexpr std::int32_t guildeventtype_cancle = 8;
    static constexpr std::int32_t guildeventtype_uptitle = 9;
    static constexpr std::int32_t guildeventtype_fightwin = 10;
    static constexpr std::int32_t guildeventtype_mineaward = 11;
    static constexpr std::int32_t guildeventtype_guildwar = 12;
    // The number of kinds; no event has it.
    static constexpr std::int32_t guildeventtype_count = 13;
};

} // namespace vexar
