// The player's whole guild-war state, one record held by GuildWarModel: the bracket and its
// guilds, the ranking, sign-up and pioneers, inspire, the war stage, the road buffs, the war
// room and the last ten log lines. Every guild-war command and window reads and writes it.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class GuildMemberVO;
class GuildWarRankVO;
class GuildWarRecVO;
class GuildWarRoomVO;
class InGuildWarVO;

class GuildWarVO {
public:
    using RecList = std::vector<std::shared_ptr<GuildWarRecVO>>;
    using RankList = std::vector<std::shared_ptr<GuildWarRankVO>>;
    static constexpr std::size_t PIONEER_SLOTS = 3;
    static constexpr std::size_t LOG_LINES = 10;

    GuildWarVO();

    std::vector<std::shared_ptr<InGuildWarVO>> vecGuild;
    // Null until the war records answer stores them.
    std::shared_ptr<RecList> vecGuildWarRec;
    // The VIP level from which sign-up is automatic.
    std::int32_t autoSignupLevel = 0;
    // Whole percent.
    std::int32_t inspire = 0;
    // Null until the ranking answer.
    std::shared_ptr<RankList> vecGuildWarRank;
    // 0 outside the war's time, 1 pioneer duels, 2 the map battle.
    std::int32_t nwarstate = 0;
    std::int32_t npineerfightendtime = 0;
    // Hundredths of a percent, copied from GuildBattleConfig with each bracket.
    std::int32_t upBuffParam = 0;
    std::int32_t middleBuffParam = 0;
    std::int32_t downBuffParam = 0;
    // The own guild's members signed in for the war.
    std::vector<std::shared_ptr<GuildMemberVO>> vecMember;
    // The ids of the last sign-up push, kept to resolve them again when the member list arrives.
    std::vector<PlayerId> vecSignedUpIds;
    // User ids by slot, 0 for an empty slot, as the server last gave them: three empty slots at
    // first, possibly fewer afterwards. A slot beyond the end is empty.
    std::vector<PlayerId> pioneers = std::vector<PlayerId>(PIONEER_SLOTS, 0);
    // Never null.
    std::shared_ptr<GuildWarRoomVO> roomData;
    // Oldest first.
    std::vector<std::string> vecWarLog;
};

} // namespace vexar
