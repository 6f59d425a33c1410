// The absorb tab of the mech detail window: ten slots for the mechs the shown mech absorbs, the
// level and experience it will reach, the experience gained and the silver it costs, automatic
// filling and the Absorb button. It only shows: TabAbsorbMediator keeps the chosen mechs and
// computes the preview; the tab tells it on changeVexar which mech it now shows.
#pragma once

#include "platform/signal/Signal.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class PlayerVO;
struct RurudTabData;
class VexarVO;

class TabAbsorb : public BaseWnd {
public:
    using Materials = std::vector<std::shared_ptr<VexarVO>>;
    // A tapped slot and the mech that absorbs.
    struct SlotChoice {
        std::int32_t idx = 0;
        std::shared_ptr<VexarVO> target;
    };

    static constexpr std::size_t SLOT_COUNT = 10;
    static constexpr std::int32_t SLOT_HIT = 100;
    static constexpr std::uint32_t EMPTY_COLOUR = 0xFFFFFF;

    static constexpr ClickKind<std::shared_ptr<VexarVO>> ABSORB{"absorb"};
    static constexpr ClickKind<std::shared_ptr<VexarVO>> AUTO_ADD_VEXAR{"auto_add_vexar"};
    static constexpr ClickKind<SlotChoice> ADD_ONE_VEXAR{"add_one_vexar"};

    TabAbsorb();

    // Keeps the player and the mech and tells changeVexar; one without either is ignored.
    void setData(const RurudTabData& data);
    // Fills the ten slots from the list.
    void setAbsorbData(const Materials& materials);
    // The level and experience the mech will reach (a record that is no owned mech).
    void setNewState(const VexarVO& preview);
    void setAddExp(std::int32_t amount);
    // The absorb effect over each filled slot, and the advance effect over the tab.
    void showAbsorbEffect_1(std::size_t filled);
    void showAbsorbEffect();
    void dispose() override;

    const std::shared_ptr<VexarVO>& vexar() const { return m_vexar; }
    const std::shared_ptr<PlayerVO>& player() const { return m_player; }

    platform::Signal<const std::shared_ptr<VexarVO>&> changeVexar{"change_vexar"};

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Slot {
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::MovieClip> effect;
        double x = 0;
        double y = 0;
    };

    std::shared_ptr<platform::MovieClip> oneShot(const std::string& symbol, double x, double y);

    std::shared_ptr<PlayerVO> m_player;
    std::shared_ptr<VexarVO> m_vexar;
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::TextField> m_txtNewLevel;
    std::shared_ptr<platform::TextField> m_txtExpP;
    std::shared_ptr<platform::TextField> m_txtExp;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<platform::DisplayObject> m_expBar;
    std::shared_ptr<platform::MovieClip> m_expFull;
    std::shared_ptr<platform::MovieClip> m_advanceEffect;
    std::array<Slot, SLOT_COUNT> m_slots{};
};

} // namespace vexar
