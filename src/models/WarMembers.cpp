/*
 * Filters the guild's members by searching the ids once per member, so a repeated id adds no
 * second entry.
 */
#include "models/WarMembers.h"

#include "models/vo/GuildMemberVO.h"

#include <algorithm>

namespace vexar {

WarMembers::MemberList WarMembers::signedUp(const MemberList& members, const std::vector<PlayerId>& ids) {
    MemberList kept;
    for (const auto& member : members) {
        // Null entries are skipped before their id is read.
        if (member && std::find(ids.begin(), ids.end(), member->nuserdbid) != ids.end()) {
            kept.push_back(member);
        }
    }
    return kept;
}

} // namespace vexar
