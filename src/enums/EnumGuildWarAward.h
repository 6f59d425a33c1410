// The ids of the guild-war awards: the keys of the award groups of GuildBattleConfig and the
// values of the player's claimable list (UserGuildVO::vguildwaraward), claimed with 4358.
#pragma once

#include <cstdint>

namespace vexar {

class EnumGuildWarAward final {
public:
    EnumGuildWarAward() = delete;

    // The awards of the guild's final place n are the ids n from gwa_rank_1 to gwa_rank_16.
    static constexpr std::int32_t gwa_rank_1 = 1;
    static constexpr std::int32_t gwa_rank_16 = 16;
    static constexpr std::int32_t gwa_win_pioneer = 17;
    static constexpr std::int32_t gwa_win_member = 18;
    static constexpr std::int32_t gwa_win_kill = 19;
    static constexpr std::int32_t gwa_lose_pioneer = 20;
    static constexpr std::int32_t gwa_lose_member = 21;
    static constexpr std::int32_t gwa_lose_kill = 22;

    // Whether the id is the award of a final place.
    static constexpr bool isRank(std::int32_t id) { return id >= gwa_rank_1 && id <= gwa_rank_16; }
    static constexpr bool isWinner(std::int32_t id) { return id >= gwa_win_pioneer && id <= gwa_win_kill; }
};

} // namespace vexar
