// The hangar's all-mechs tab: the player's mechs in the order of the mech list, four cards to a
// page, paged by swiping, with the page counter and two arrow marks that only show whether there
// is a page before or after. A card's picture opens the mech preview, its set button the mech
// detail screen and its pilot button the pilot roster; each raises CLICK with the card's mech.
#pragma once

#include "uis/hangar/MSes.h"
#include "uis/hangar/SwipePagedTab.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class PlayerVO;
struct ShowAllMSParam;
class VexarVO;

class TabAllMS : public SwipePagedTab {
public:
    // The layout library of the mech windows, loaded with the group "gnakugroup".
    static constexpr const char* GNAKU_LAYOUT = "gnakulayout";

    // The card's picture: the mech for the preview with its sell and more buttons.
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_VIEW{"CLICK_VIEW"};
    // The card's set button: the mech for the detail screen.
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_STRENGTHEN{"CLICK_STRENGTHEN"};
    // The card's pilot button: the mech a pilot is to be put into.
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_PILOT{"CLICK_PILOT"};

    TabAllMS();

    // Shows the current page of the request's player's mechs (a request without a player is
    // ignored); the mode is the swipe pane's append mode.
    void setData(const ShowAllMSParam& request, std::int32_t mode = 0);
    void dispose() override;

    // The page on show, or nullptr before the first setData.
    std::shared_ptr<MSes> currentCards() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;
    // The mech of the card whose button this is, or nullptr.
    std::shared_ptr<VexarVO> mechOfButton(const std::string& buttonName) const;

    std::shared_ptr<PlayerVO> m_player;
    // The mechs on the page on show, by card.
    std::vector<std::shared_ptr<VexarVO>> m_shown;
    std::shared_ptr<MSes::Pool> m_pool = std::make_shared<MSes::Pool>();
};

} // namespace vexar
