// The player's own relation to one guild, from the server's membership push; GuildModel holds
// the one that makes the player a member (userGuildVO) and the applications (appliedGuildVec).
#pragma once

#include <cstdint>
#include <vector>

namespace vexar {

class UserGuildVO {
public:
    // An EnumGuildMemberType value.
    std::int32_t emembertype = 0;
    std::int32_t nguilddbid = 0;
    std::int32_t nguildtitle = 0;
    std::int32_t nguildhoner = 0;
    std::int32_t nguildtotalhoner = 0;
    std::int32_t nNextTitleHoner = 0;
    // Contribution the player can spend.
    std::int32_t nguilddevote = 0;
    std::int32_t ntimeparam = 0;
    std::int32_t count = 0;
    std::int32_t qiangcount = 0;
    // Guild-war awards waiting to be collected.
    std::vector<std::int32_t> vguildwaraward;
    bool bsigninwar = false;
};

} // namespace vexar
