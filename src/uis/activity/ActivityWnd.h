// The activity window: the common background with its close button, a row of slot buttons over
// the panels, and the panel of the selected slot above the window's own layout. A panel is made
// the first time its slot is selected and kept while the window lives; selecting the slot on
// show again changes nothing. Cached as "ActivityWnd"; ShowActivityCMD opens it.
#pragma once

#include "uis/activity/ActivitySlot.h"
#include "uis/common/CommonBGWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Sprite;
}

namespace vexar {

class ActivityList;
class ActivityPanel;
class ActivityVO;

class ActivityWnd : public CommonBGWnd {
public:
    ActivityWnd();

    // Keeps the slots, lays the button row out from the offered ones and selects the slot (the
    // first offered one when that one is not offered).
    void setData(std::vector<std::shared_ptr<ActivityVO>> slots, std::int32_t slot = 0);
    // Disposes every panel and takes the button row off the window.
    void removeAllTabs();

    // The slot whose panel is on show, if any.
    std::optional<std::int32_t> currentSlot() const { return m_current; }
    const std::vector<std::shared_ptr<ActivityVO>>& shownSlots() const { return m_shown; }
    // Every slot of the last opening, shown or hidden.
    const std::vector<std::shared_ptr<ActivityVO>>& allSlots() const { return m_slots; }
    const std::shared_ptr<ActivityList>& buttonRow() const { return m_list; }
    // The panel of the slot, once made.
    std::shared_ptr<BaseWnd> panel(std::int32_t slot) const;
    void dispose() override;

private:
    void select(const std::shared_ptr<ActivityVO>& slot);
    static std::shared_ptr<BaseWnd> createPanel(std::int32_t slot);

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<platform::DisplayObject> m_imgLine;
    std::shared_ptr<ActivityList> m_list;
    std::vector<std::shared_ptr<ActivityVO>> m_slots;
    std::vector<std::shared_ptr<ActivityVO>> m_shown;
    std::array<std::shared_ptr<BaseWnd>, ActivitySlot::COUNT> m_panels;
    std::optional<std::int32_t> m_current;
};

} // namespace vexar
