// The full-screen detail window of one owned mech: a header with the mech's picture and vital
// numbers, swiped left and right through the fighting mechs of the list, and four tabs below it
// (stats, advance, combo, absorb). The window remembers the mech it shows by its record; the
// index it is given or finds is only where that record stands in the list now. Cached as
// "RurudWnd"; ShowRurudCMD opens it, RurudWndMediator refreshes it after the model events.
#pragma once

#include "uis/common/RecordTabs.h"
#include "uis/common/TabbedFrame.h"
#include "uis/common/WithReturnAndHelpWnd.h"
#include "uis/rurud/RurudTabData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Image;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

extern template class TabbedFrame<WithReturnAndHelpWnd>;

class HorSwipePane;
class PlayerVO;
class SwipeGesture;
class VexarVO;

class RurudWnd : public RecordTabs<TabbedFrame<WithReturnAndHelpWnd>, RurudTabData> {
public:
    static constexpr const char* NOT_CHANGE_PANE = "-1";
    static constexpr const char* MS_PANE = "0";
    static constexpr const char* ADVANCED_PANE = "1";
    static constexpr const char* GROUP_PANE = "2";
    static constexpr const char* ABSORB_PANE = "3";
    static constexpr std::int32_t ABSORB_INDEX = 3;
    static constexpr double PICTURE_SIZE = 256;
    static constexpr double SWIPE_WIDTH = 390;
    static constexpr double SWIPE_HEIGHT = 560;

    RurudWnd();
    ~RurudWnd() override;

    // Makes the four tab panels and shows the stats tab. Once, after the first add.
    void buildUI();
    // Shows the mech at the index of the player's list (an index past the end shows the last
    // mech), its picture appended with the swipe pane's mode, and fills the selected tab.
    void setData(const std::shared_ptr<PlayerVO>& player, std::int32_t index, std::int32_t mode = 0);
    // Selects the tab; the header's experience shows on every tab but the absorb tab.
    void navicatTo(const std::string& tabId) override;
    void dispose() override;

    // Where the shown mech stands in the player's list now; 0 when it has left it.
    std::int32_t presentIndex() const;
    std::int32_t currIndex() const { return m_currIndex; }
    const std::shared_ptr<VexarVO>& currVexar() const { return m_currVexar; }
    const std::shared_ptr<PlayerVO>& player() const { return m_player; }
    std::int32_t getCurrTab() const;

private:
    // The tabs' record is the window's own business: callers give the player and the index.
    using RecordTabs<TabbedFrame<WithReturnAndHelpWnd>, RurudTabData>::setData;

    void resolveHeader();
    void fillHeader();
    void fillSelectedTab();
    void onSwipe(std::int32_t direction);
    static bool fights(const VexarVO& mech);

    std::shared_ptr<PlayerVO> m_player;
    std::int32_t m_currIndex = 0;
    std::shared_ptr<VexarVO> m_currVexar;

    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtPlus;
    std::shared_ptr<platform::TextField> m_txtPower;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtExp;
    std::shared_ptr<platform::DisplayObject> m_expBar;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtPrefer;
    std::shared_ptr<platform::DisplayObject> m_active;
    std::shared_ptr<platform::MovieClip> m_activePos;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::MovieClip> m_type;
    std::shared_ptr<HorSwipePane> m_picture;
    std::shared_ptr<platform::Sprite> m_swipeArea;
    std::unique_ptr<SwipeGesture> m_swipe;
};

} // namespace vexar
