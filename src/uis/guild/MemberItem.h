// One card of a member page: "spr_guild_member_item" of the guild layout at its place (named
// "cardN"), showing the member's face, devotion, rank badge ("post") and today's donation line,
// and the buttons the viewer's role allows on this member: the blue one named "btnpromotion"
// ("Promote") or "btnrangxian" ("Transfer"), the pink one "btnkick" ("Kick Out" or "Dismiss").
#pragma once

#include "uis/guild/GuildCard.h"

namespace vexar {

class MemberItem : public GuildCard {
public:
    MemberItem(platform::Sprite& grid, std::int32_t place, MySwf& layout);

    // Shows the member with the buttons the viewer may use on him; the server time dates the
    // donation line.
    void setData(const GuildMemberVO& member, const GuildMemberVO* viewer, double serverTime);
    std::int64_t postFrame() const;

private:
    void showButtons(const GuildMemberVO& member, const GuildMemberVO* viewer);
    void showButton(const std::shared_ptr<platform::Button>& button, const char* name, const std::string& caption);
};

} // namespace vexar
