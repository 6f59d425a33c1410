// The war formation: the guild's three pioneer slots, its inspire bonus, the pages of members who
// signed up for the war (eighteen names a page, paged by swiping, no page number), "Register" while
// the player has not signed up, and the inspire button. Cached as "GuildWarFormationWnd";
// ShowGuildWarFormationCMD opens and fills it, GuildWarFormationWndMediator answers it.
#pragma once

#include "models/vo/PlayerId.h"
#include "uis/common/CommonBGWnd.h"
#include "uis/common/PioneerSlotParam.h"
#include "uis/guildwar/GuildMemberItemes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class GuildMemberVO;
class GuildWarVO;
class HorSwipePane;
class IconProxy;
class SwipeGesture;
class UserGuildVO;

class GuildWarFormationWnd : public CommonBGWnd {
public:
    static constexpr std::int32_t PAGE_SIZE = 18;
    static constexpr std::size_t SLOTS = 3;
    static constexpr ClickKind<> CLICK_INSPIRE{"CLICK_INSPIRE"};
    static constexpr ClickKind<> CLICK_SIGNUP{"CLICK_SIGNUP"};
    // A pioneer slot: its index and the war member who holds it (null for none).
    static constexpr ClickKind<PioneerSlotParam> CLICK_SWIP{"CLICK_SWIP"};

    GuildWarFormationWnd();
    ~GuildWarFormationWnd() override;

    // Keeps the state and shows its current page (the mode is the swipe pane's append mode), its
    // pioneers, its inspire bonus and the VIP level of automatic sign-up.
    void setData(const std::shared_ptr<GuildWarVO>& state, std::int32_t mode = 0);
    // The slots show the war members whose ids they hold; an id of nobody on the list shows empty.
    void setPioneers(const std::vector<PlayerId>& pioneers);
    void setInspire(std::int32_t inspire);
    // "Register" shows only while the player has not signed up (and has a membership).
    void setSelfData(const std::shared_ptr<UserGuildVO>& self);
    void dispose() override;

    std::int32_t currentPage() const { return m_currPage; }
    std::int32_t pageCount() const { return m_pageCount; }
    // The page on show, or nullptr before the first setData.
    std::shared_ptr<GuildMemberItemes> shownPage() const;
    const std::shared_ptr<platform::Button>& signupButton() const { return m_btnSignup; }
    std::shared_ptr<platform::TextField> slotName(std::size_t slot) const;
    const std::shared_ptr<platform::TextField>& inspireText() const { return m_txtBuff; }
    const std::shared_ptr<platform::MovieClip>& vipBadge() const { return m_mcVip; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void buildSlots();
    void showPage(std::int32_t mode);
    void showVipLevel(std::int32_t level);
    void onSwipe(std::int32_t direction);
    std::shared_ptr<GuildMemberVO> memberOf(PlayerId userId) const;

    std::shared_ptr<platform::Sprite> m_body;
    std::array<std::shared_ptr<platform::TextField>, SLOTS> m_slotNames;
    std::array<std::shared_ptr<IconProxy>, SLOTS> m_slotIcons;
    std::shared_ptr<platform::TextField> m_txtBuff;
    std::shared_ptr<platform::MovieClip> m_mcVip;
    std::shared_ptr<platform::Button> m_btnSignup;
    std::shared_ptr<HorSwipePane> m_pane;
    std::unique_ptr<SwipeGesture> m_swipe;
    std::shared_ptr<GuildMemberItemes::Pool> m_pool = std::make_shared<GuildMemberItemes::Pool>();
    std::shared_ptr<GuildWarVO> m_state;
    std::vector<std::shared_ptr<GuildMemberVO>> m_members;
    std::vector<PlayerId> m_pioneers;
    std::int32_t m_currPage = 0;
    std::int32_t m_pageCount = 1;
};

} // namespace vexar
