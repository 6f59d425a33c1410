// The guild's members who signed up for the war: those of the guild's member list, in its order,
// whose ids the sign-up push named. Ids of nobody on the list are dropped.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class GuildMemberVO;

class WarMembers {
public:
    using MemberList = std::vector<std::shared_ptr<GuildMemberVO>>;

    static MemberList signedUp(const MemberList& members, const std::vector<PlayerId>& ids);
};

} // namespace vexar
