// The pilot school: the recruit slots, four cards to a page, paged by swiping, with "Refresh All"
// and its price (for the slots of the page shown). A card offers its pilot to recruit or refresh,
// counts a waiting slot's cooldown down with "Finish Now", or names the level that opens a locked
// slot. Cached as "PilotSchoolWnd"; ShowPilotSchoolCMD opens and fills it, PilotSchoolWndMediator
// answers its clicks.
#pragma once

#include "uis/pilot/PagedReturnWnd.h"
#include "uis/pilot/Recruits.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class TextField;
} // namespace platform

namespace vexar {

class RecruitVO;

class PilotSchoolWnd : public PagedReturnWnd {
public:
    using Slots = std::vector<std::shared_ptr<RecruitVO>>;

    static constexpr ClickKind<std::shared_ptr<RecruitVO>> CLICK_REFRESH{"CLICK_REFRESH"};
    static constexpr ClickKind<std::shared_ptr<RecruitVO>> CLICK_RECRUIT{"CLICK_RECRUIT"};
    static constexpr ClickKind<std::shared_ptr<RecruitVO>> CLICK_FINISH{"CLICK_FINISH"};
    static constexpr ClickKind<std::shared_ptr<RecruitVO>> CLICK_TALENT{"CLICK_TALENT"};
    static constexpr ClickKind<> CLICK_REFRESHALL{"CLICK_REFRESHALL"};

    PilotSchoolWnd();

    // Shows the current page of the slots; the mode is the swipe pane's append mode.
    void setData(const Slots& slots, std::int32_t appendMode = 0);
    // Rewrites the countdowns of the waiting cards on the page shown (server seconds).
    void updateServerTime(double serverTime);
    void dispose() override;

    // The page on show, or nullptr before the first filling.
    std::shared_ptr<Recruits> currentCards() const;
    // The price written beside "Refresh All".
    const std::shared_ptr<platform::TextField>& refreshAllPrice() const { return m_txtRefreshAll; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t appendMode) override;
    // The card whose button this is on the page shown, or nullptr (also for a page sliding out).
    const RecruitItem* cardOfButton(const platform::DisplayObject* button) const;

    Slots m_slots;
    double m_serverTime = 0;
    std::shared_ptr<platform::TextField> m_txtRefreshAll;
    std::shared_ptr<Recruits::Pool> m_pool = std::make_shared<Recruits::Pool>();
};

} // namespace vexar
