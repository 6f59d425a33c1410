// What the member and applicant cards show alike: name, level, combat power, arena rank, the
// online mark and the head picture; and the member card's line of today's donation.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace vexar {

class GuildMemberVO;
class IconProxy;

class GuildMemberFace {
public:
    // Fills the card's common controls (fields without markup: the name shows as typed).
    static void fill(const std::shared_ptr<platform::Sprite>& card, IconProxy* icon, const GuildMemberVO& member);
    // Today's donation by kind, else how long ago the last one was: "Not Yet Donate" for never,
    // for less than two whole days, or for a server time that is not a number yet.
    static std::string devoteText(const GuildMemberVO& member, double serverTime);
};

} // namespace vexar
