// The guild's members as cards, four to a page, paged by swiping, under a "Members" tab, with the
// line about the leadership passing on below. A card's buttons raise CLICK_PROMOTION,
// CLICK_RANGXIAN or CLICK_KICK with the card's member. Cached as "GuildMemberWnd";
// ShowGuildMemberCMD opens and fills it.
#pragma once

#include "uis/guild/GuildCardsWnd.h"
#include "uis/guild/MemberItems.h"

namespace vexar {

class GuildMemberWnd : public GuildCardsWnd<MemberItems> {
public:
    using Members = Records;

    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_PROMOTION{"btnpromotion"};
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_RANGXIAN{"btnrangxian"};
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_KICK{"btnkick"};

    GuildMemberWnd();

    // The viewer's own record, which decides the buttons of the pages built from now on.
    void setSelfInfo(const std::shared_ptr<GuildMemberVO>& self);

protected:
    std::shared_ptr<MemberItems> takePage(const std::shared_ptr<MemberItems::Pool>& pool, MySwf& layout) override;
    void fillCard(MemberItem& card, const GuildMemberVO& member) override;
    void cardClicked(const std::shared_ptr<ClickVO>& click, const std::shared_ptr<GuildMemberVO>& member) override;

private:
    std::shared_ptr<GuildMemberVO> m_self;
};

} // namespace vexar
