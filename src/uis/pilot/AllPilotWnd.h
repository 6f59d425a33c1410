// The pilot list: the player's pilots in the order of the pilot list, four cards to a page, paged
// by swiping, with a recruit button in every free place of the last page. In study mode a card
// opens the pilot's preview (dismiss or study), its wash pane and the mech picker; in change mode
// (for the mech msDBID) it offers to put its pilot into that mech. Cached as "AllPilotWnd";
// ShowAllPilotCMD opens and fills it, AllPilotWndMediator answers its clicks.
#pragma once

#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/pilot/PagedReturnWnd.h"
#include "uis/pilot/Pilots.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace vexar {

class PilotVO;
class PlayerVO;

// What a card's action button puts into a mech in change mode.
struct PilotChangeVO {
    std::uint32_t ms = 0;
    std::int32_t pilot = 0;
};

// What a card's action button opens in study mode: the pilot on the wash pane.
struct PilotWashVO {
    std::shared_ptr<PilotVO> data;
};

class AllPilotWnd : public PagedReturnWnd {
public:
    // The layout library of the pilot windows, loaded with the group "pilotgroup".
    static constexpr const char* PILOT_LAYOUT = "pilotlayout";

    static constexpr ClickKind<ViewPilotParam> CLICK_VIEW{"CLICK_VIEW"};
    static constexpr ClickKind<PilotWashVO> CLICK_WASH{"CLICK_WASH"};
    static constexpr ClickKind<PilotChangeVO> CLICK_CHANGE{"CLICK_CHANGE"};
    // The pilot's database id, for the mech picker.
    static constexpr ClickKind<std::int32_t> CLICK_MS{"CLICK_MS"};
    static constexpr ClickKind<> CLICK_RECRUIT{"CLICK_RECRUIT"};
    // The list's mech, whose pilot is to be taken out. No control of the list raises it yet.
    static constexpr ClickKind<std::uint32_t> CLICK_REMOVE_PILOT{"CLICK_REMOVE_PILOT"};

    AllPilotWnd();

    // Shows the current page of the player's pilots; the mode is the swipe pane's append mode.
    void setData(const std::shared_ptr<PlayerVO>& player, std::int32_t appendMode = 0);
    void dispose() override;

    // The mode, its caption and the mech of change mode, set by the opener before the filling.
    ShowAllPilotParam::Mode mode = ShowAllPilotParam::Mode::Study;
    std::string btnName;
    std::uint32_t msDBID = 0;

    // The page on show, or nullptr before the first filling.
    std::shared_ptr<Pilots> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t appendMode) override;
    bool inChangeMode() const { return mode == ShowAllPilotParam::Mode::Change; }
    // Whether the button lies on the page on show, not on one sliding out.
    bool onCurrentPage(const platform::DisplayObject* button) const;
    // The pilot of the card whose button this is, or nullptr.
    std::shared_ptr<PilotVO> pilotOfButton(const std::string& buttonName) const;
    ViewPilotParam viewRequest(const std::shared_ptr<PilotVO>& pilot) const;

    std::shared_ptr<PlayerVO> m_player;
    // The pilots on the page on show, by card.
    std::vector<std::shared_ptr<PilotVO>> m_shown;
    std::shared_ptr<Pilots::Pool> m_pool = std::make_shared<Pilots::Pool>();
};

} // namespace vexar
