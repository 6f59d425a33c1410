// The strengthen tab of the equipment firm: the shown piece's level and main attribute now and
// after the next two strengthenings, the level cap (3 x the player's level), the one-level price
// and the strengthen and auto-strengthen buttons, which raise their clicks with the piece's dbid.
// Each piece given raises dataChange, on which the mediator prices it. showEff plays the plain or
// critical strengthen effect with the levels gained.
#pragma once

#include "platform/signal/Signal.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class EquipVO;
class PlayerVO;

class TabStrengtn : public BaseWnd {
public:
    static constexpr ClickKind<std::uint32_t> CLICK_STRENGTH{"click_strength"};
    static constexpr ClickKind<std::uint32_t> CLICK_AUTO_STRENGTH{"click_auto_strength"};
    static constexpr std::int32_t EFFECT_PLAIN = 0;
    static constexpr std::int32_t EFFECT_CRIT = 1;

    TabStrengtn();

    // Keeps the player and shows the level cap.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // Shows the piece, then raises dataChange with it.
    void setData(const std::shared_ptr<EquipVO>& piece);
    void setPrice(std::int32_t price);
    // Kind EFFECT_PLAIN or EFFECT_CRIT; the count shows in two digits, 0 to 99.
    void showEff(std::int32_t kind, std::int32_t count);

    const std::shared_ptr<EquipVO>& data() const { return m_piece; }

    platform::Signal<std::shared_ptr<EquipVO>> dataChange{"data_change"};

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void show(const char* name, const std::string& text) const;

    std::shared_ptr<platform::Sprite> m_panel;
    std::shared_ptr<EquipVO> m_piece;
    std::shared_ptr<PlayerVO> m_player;
};

} // namespace vexar
