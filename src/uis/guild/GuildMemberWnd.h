// The guild's members as cards, four to a page, paged by swiping, under a "Members" tab, with the
// line about the leadership passing on below. A card's buttons raise CLICK_PROMOTION,
// CLICK_RANGXIAN or CLICK_KICK with the card's member. Cached as "GuildMemberWnd";
// ShowGuildMemberCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnSwipWnd.h"
#include "uis/guild/MemberItems.h"

#include <memory>
#include <vector>

namespace vexar {

class GuildMemberVO;

class GuildMemberWnd : public WithReturnSwipWnd {
public:
    using Members = std::vector<std::shared_ptr<GuildMemberVO>>;

    static constexpr std::size_t CARD_COUNT = MemberItems::CARD_COUNT;
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_PROMOTION{"btnpromotion"};
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_RANGXIAN{"btnrangxian"};
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_KICK{"btnkick"};

    GuildMemberWnd();

    // The viewer's own record, which decides the buttons of the pages built from now on.
    void setSelfInfo(const std::shared_ptr<GuildMemberVO>& self);
    // Shows the current page of the members (moved back when the list got shorter).
    void setData(const Members& members, std::int32_t mode = 0);
    std::int32_t currentPage() const { return _currPage; }
    std::int32_t pageCount() const { return _maxPage; }
    std::shared_ptr<MemberItems> currentCards() const { return m_current.lock(); }
    void destroy() override;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    Members m_members;
    std::shared_ptr<GuildMemberVO> m_self;
    std::shared_ptr<MemberItems::Pool> m_pool = std::make_shared<MemberItems::Pool>();
    std::weak_ptr<MemberItems> m_current;
};

} // namespace vexar
