// The pioneer picker: the guild's signed-up war members as cards, four to a page across the
// window, paged by swiping, each with "Swap". It keeps the pioneer slot being filled
// (selectIndex) and the member who held it. Cached as "GuildMemberSelectWnd";
// ShowGuildMemberSelectCMD opens and fills it, GuildMemberSelectWndMediator answers it.
#pragma once

#include "uis/common/WithReturnSwipWnd.h"
#include "uis/guildwar/MemberSelectItems.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class GuildMemberVO;

class GuildMemberSelectWnd : public WithReturnSwipWnd {
public:
    using Members = std::vector<std::shared_ptr<GuildMemberVO>>;
    // "Swap" on a card: its member.
    static constexpr ClickKind<std::shared_ptr<GuildMemberVO>> CLICK_SWIP{"btnswip"};

    GuildMemberSelectWnd();

    void setData(const Members& members, std::int32_t mode = 0);
    void setSelfInfo(const std::shared_ptr<GuildMemberVO>& holder, std::int32_t index);
    std::int32_t selectIndex() const { return m_selectIndex; }
    const std::shared_ptr<GuildMemberVO>& holder() const { return m_holder; }
    std::int32_t currentPage() const { return _currPage; }
    std::int32_t pageCount() const { return _maxPage; }
    // The page on show, or nullptr before the first setData.
    std::shared_ptr<MemberSelectItems> shownPage() const;
    void dispose() override;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> buildList() override;
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<MemberSelectItems::Pool> m_pool = std::make_shared<MemberSelectItems::Pool>();
    Members m_members;
    std::shared_ptr<GuildMemberVO> m_holder;
    std::int32_t m_selectIndex = 0;
};

} // namespace vexar
