// The stats tab of the mech detail window: the shown mech's ten fighting stats, its pilot, its
// skill and its five equipment slots. Taps on the pilot, the skill and a slot become clicks for
// TabMSMediator; the tab itself only shows.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/common/ShowAllEquipParam.h"
#include "uis/rurud/RurudTabData.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {
class TextField;
}

namespace vexar {

class EquipVO;
class IconProxy;
class PlayerVO;
class VexarVO;
class VexarWithPilotVO;

class TabMS : public BaseWnd {
public:
    // The mech's pair when it has a pilot, else the mech.
    using TapTarget = std::variant<std::shared_ptr<VexarWithPilotVO>, std::shared_ptr<VexarVO>>;

    static constexpr std::size_t SLOT_COUNT = 5;
    static constexpr std::int32_t SLOT_HIT = 100;
    static constexpr std::int32_t PILOT_HIT_WIDTH = 204;
    static constexpr std::int32_t PILOT_HIT_HEIGHT = 143;

    // The slot's kind ("0" to "4") and the mech, for the equipment window.
    static constexpr ClickKind<ShowAllEquipParam> CLICK_EQUIP{"CLICK_EQUIP"};
    static constexpr ClickKind<TapTarget> CLICK_PILOT{"CLICK_PILOT"};
    static constexpr ClickKind<TapTarget> CLICK_SKILL{"CLICK_SKILL"};

    TabMS();

    // Fills the tab from the mech and its player; one without a player or mech changes nothing.
    void setData(const RurudTabData& data);
    // Fills it again from the data of the last setData.
    void update();

    // "12(+12.0%)": a rating and the percentage it gives at the mech's level.
    static std::string ratingText(const VexarVO& mech, double rating);
    // Whether a piece no mech wears fits the slot: of the slot's kind and, for the weapon slot, of
    // the mech's attack type.
    static bool hasFreeEquip(const PlayerVO& player, const VexarVO& mech, std::size_t slot);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Slot {
        std::shared_ptr<platform::TextField> txtEquip;
        std::shared_ptr<platform::TextField> txtLevel;
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::DisplayObject> mark;
    };

    void fillStats(const PlayerVO& player, const VexarVO& mech);
    void fillPilot(const PlayerVO& player, const std::shared_ptr<VexarVO>& mech);
    void fillSkill(const VexarVO& mech);
    void fillSlot(const PlayerVO& player, const VexarVO& mech, std::size_t slot);
    std::shared_ptr<IconProxy> iconIn(const std::string& holder, std::int32_t hitWidth, std::int32_t hitHeight,
                                      const std::string& hitName);

    std::optional<RurudTabData> m_data;
    TapTarget m_target;
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtMeleeAtt;
    std::shared_ptr<platform::TextField> m_txtRangeAtt;
    std::shared_ptr<platform::TextField> m_txtMeleeDef;
    std::shared_ptr<platform::TextField> m_txtRangeDef;
    std::shared_ptr<platform::TextField> m_txtHp;
    std::shared_ptr<platform::TextField> m_txtSpeed;
    std::shared_ptr<platform::TextField> m_txtHit;
    std::shared_ptr<platform::TextField> m_txtDodge;
    std::shared_ptr<platform::TextField> m_txtCrit;
    std::shared_ptr<platform::TextField> m_txtAntiCrit;
    std::shared_ptr<IconProxy> m_pilotIcon;
    std::shared_ptr<platform::TextField> m_txtPilot;
    std::shared_ptr<IconProxy> m_skillIcon;
    std::shared_ptr<platform::TextField> m_txtSkillLv;
    std::shared_ptr<platform::TextField> m_txtSkill;
    std::array<Slot, SLOT_COUNT> m_slots{};
};

} // namespace vexar
