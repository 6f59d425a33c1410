// The talent pane of the pilot strengthening window: the pilot's talent positions (as many as
// its table row allows, at most four, in a 2 x 2 grid), one of them selected. A selected talent
// offers its copy price and the buttons "Copy", "Upgrade Lv" and "Change"; tapping a free
// position asks to learn one. The selection stays where it is when the pane shows another pilot.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ButtonGroup.h"
#include "uis/common/TalentUpgradeParam.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Button;
class Sprite;
class TextField;
class ToggleButton;
} // namespace platform

namespace vexar {

class CostConfig;
class IconProxy;
class PilotVO;
class TalentVO;

class TabTalent : public BaseWnd {
public:
    static constexpr std::size_t SLOT_COUNT = 4;

    struct UpgradeClick {
        std::int32_t pilot = 0;
        std::shared_ptr<TalentVO> talent;
    };

    // The pilot and the selected talent's id.
    static constexpr ClickKind<TalentOperParam> CLICK_COPY{"CLICK_COPY"};
    static constexpr ClickKind<UpgradeClick> CLICK_UPGRADE{"CLICK_UPGRADE"};
    static constexpr ClickKind<TalentOperParam> CLICK_CHANGE{"CLICK_CHANGE"};
    // The pilot's dbid; a free position was tapped.
    static constexpr ClickKind<std::int32_t> CLICK_LEARN{"CLICK_LEARN"};

    TabTalent();

    // Shows the price of the row "TALENT_COPY", on a gold label for a gold price, else a silver one.
    void setCost(const CostConfig& costs);
    void setData(const std::shared_ptr<PilotVO>& pilot);
    std::int32_t selectedSlot() const { return m_group.currSelect(); }
    const std::shared_ptr<PilotVO>& pilot() const { return m_pilot; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // One position: its button, icon and texts, shown and hidden together.
    struct Talent {
        std::shared_ptr<platform::ToggleButton> btn;
        std::shared_ptr<IconProxy> spIcon;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::TextField> txtLevel;
        std::shared_ptr<platform::TextField> txtInfo;

        void setVisible(bool visible) const;
        void clear() const;
    };

    void buildSlots(const std::shared_ptr<platform::Sprite>& layout);
    void onSelect();
    void showOperations(bool shown);
    std::shared_ptr<TalentVO> selectedTalent() const;

    ButtonGroup m_group;
    std::array<Talent, SLOT_COUNT> m_slots;
    std::shared_ptr<platform::Sprite> m_gold;
    std::shared_ptr<platform::Button> m_copy;
    std::shared_ptr<platform::Button> m_upgrade;
    std::shared_ptr<platform::Button> m_change;
    std::shared_ptr<PilotVO> m_pilot;
};

} // namespace vexar
