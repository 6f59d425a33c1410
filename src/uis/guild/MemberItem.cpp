/*
 * Fills one member card and decides which actions its two buttons offer. setData writes the texts,
 * picks the rank badge's frame from the member's role, then lets showButtons compare that role
 * with the viewer's. A button's name states its action, so showButton changes name and caption
 * together. Cards are reused for other members, so every call sets the badge and buttons afresh.
 */
#include "uis/guild/MemberItem.h"

#include "enums/EnumGuildMemberType.h"
#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/SwfHelper.h"
#include "uis/guild/GuildMemberFace.h"

#include <string>

namespace vexar {

MemberItem::MemberItem(platform::Sprite& grid, std::int32_t place, MySwf& layout)
    : GuildCard(grid, place, layout, "spr_guild_member_item",
                {"txtname", "txtlevel", "txtzhanli", "txtarena", "txtdevote", "txtcandevote", "txtinfo"},
                {"btnpromotion", GlobalString::BTNNAME_PROMOTION}, {"btnkick", GlobalString::BTNNAME_KICKOUT}) {}

std::int64_t MemberItem::postFrame() const {
    // Returns -1 when the card has no badge.
    const auto post = platform::child<platform::MovieClip>(card(), "post", "MemberItem");
    return post ? post->currentFrame() : -1;
}

// NOTE: the rank badge has a frame for the leader, the officers and the plain members only; a
// card of any other role keeps its badge hidden (logged).
void MemberItem::setData(const GuildMemberVO& member, const GuildMemberVO* viewer, double serverTime) {
    const LayoutParts parts(card(), "GuildCard");
    showFace(member);
    setText(parts.text("txtdevote"), std::to_string(member.ntotaldevote));
    setText(parts.text("txtcandevote"), std::to_string(member.nguilddevote));
    setText(parts.text("txtinfo"), GuildMemberFace::devoteText(member, serverTime));
    if (const auto post = platform::child<platform::MovieClip>(card(), "post", "MemberItem")) {
        const bool ranked = EnumGuildMemberType::isMember(member.emembertype);
        post->setVisible(ranked);
        if (ranked) {
            // The frame is the distance below the leader's role value: the leader gets frame 0, a
            // role one lower frame 1.
            stopAt(post, EnumGuildMemberType::guildmembertype_king - member.emembertype);
        } else {
            platform::logWarning("MemberItem: no rank badge for the role " + std::to_string(member.emembertype));
        }
    }
    showButtons(member, viewer);
}

void MemberItem::showButtons(const GuildMemberVO& member, const GuildMemberVO* viewer) {
    // Both start hidden, so a card last used for another member keeps no action the viewer lacks
    // here.
    for (const auto& button : {blueButton(), pinkButton()}) {
        if (button) {
            button->setVisible(false);
        }
    }
    // Nobody acts on his own card, and without a viewer no action is offered.
    if (!viewer || viewer->nuserdbid == member.nuserdbid) {
        return;
    }
    const bool officerCard = member.emembertype == EnumGuildMemberType::guildmembertype_officer;
    const bool plainCard = member.emembertype == EnumGuildMemberType::guildmembertype_member;
    // The leader can hand over to or dismiss an officer, and promote or kick a plain member; an
    // officer can only kick plain members. Other pairings leave both buttons hidden.
    if (viewer->emembertype == EnumGuildMemberType::guildmembertype_king) {
        if (officerCard) {
            showButton(blueButton(), "btnrangxian", GlobalString::BTNNAME_RANGXIAN);
            // The pink button is named "btnkick" for officers and plain members alike; only the
            // caption differs.
            showButton(pinkButton(), "btnkick", GlobalString::BTNNAME_CHEZHI);
        } else if (plainCard) {
            showButton(blueButton(), "btnpromotion", GlobalString::BTNNAME_PROMOTION);
            showButton(pinkButton(), "btnkick", GlobalString::BTNNAME_KICKOUT);
        }
    } else if (viewer->emembertype == EnumGuildMemberType::guildmembertype_officer && plainCard) {
        showButton(pinkButton(), "btnkick", GlobalString::BTNNAME_KICKOUT);
    }
}

void MemberItem::showButton(const std::shared_ptr<platform::Button>& button, const char* name, const std::string& caption) {
    if (!button) {
        return;
    }
    button->setName(name);
    SwfHelper::getInstance().setCaption(*button, caption);
    button->setVisible(true);
}

} // namespace vexar
