// The pilot strengthening window: on the left the card of one of the player's pilots (swiped
// sideways from pilot to pilot) under a header with the pilot's quality, name and place in the
// list, on the right the wash pane (TabWash) and the talent pane (TabTalent), which always show
// the pilot of the card. A tap on a talent of the card raises SHOW_TALENT with it. Cached as
// "PilotStrengthenWnd"; ShowPilotStrenthenCMD opens and fills it.
#pragma once

#include "uis/common/TabbedFrame.h"
#include "uis/common/WithReturnAndHelpWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class HorSwipePane;
class PilotVO;
class SwipeGesture;
class TabTalent;
class TabWash;
class TalentVO;

class PilotStrengthenWnd : public TabbedFrame<WithReturnAndHelpWnd> {
public:
    static constexpr const char* WASH_PANE = "0";
    static constexpr const char* TALENT_PANE = "1";
    static constexpr const char* NOT_CHANGE_PANE = "-1";
    // The layout library of the pilot windows, loaded with the group "pilotgroup".
    static constexpr const char* PILOT_LAYOUT = "pilotlayout";
    // A talent of the card was tapped.
    static constexpr ClickKind<std::shared_ptr<TalentVO>> SHOW_TALENT{"SHOW_TALENT"};

    PilotStrengthenWnd();
    ~PilotStrengthenWnd() override;

    // Makes the two panes and shows the wash pane; once, after the window's first showing.
    void buildUI();
    // Shows the pane of that key and gives it the pilot on the card; a negative key changes nothing.
    void navicatTo(const std::string& pane) override;
    // Shows the pilot at that index of the list (the last for an index past the end, the first
    // for a negative one), sliding its card in by the swipe pane's append mode, and gives it to
    // the pane on show. An empty list shows no pilot.
    void setData(const std::vector<std::shared_ptr<PilotVO>>& pilots, std::int32_t index = 0,
                 std::int32_t appendMode = 0);
    std::int32_t getCurrTab() const { return _tabBar->selectedIndex(); }
    std::int32_t currentIndex() const { return m_index; }
    std::shared_ptr<PilotVO> currentPilot() const;
    // The panes, or nullptr before buildUI and after removeAllTabs.
    std::shared_ptr<TabWash> washPane() const;
    std::shared_ptr<TabTalent> talentPane() const;
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void buildHeader();
    void buildCardSide();
    void onSwipe(std::int32_t direction);
    void fillCurrentPane();

    std::vector<std::shared_ptr<PilotVO>> m_pilots;
    bool m_hasPilots = false;
    std::int32_t m_index = 0;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<HorSwipePane> m_slider;
    std::unique_ptr<SwipeGesture> m_swipe;
};

} // namespace vexar
