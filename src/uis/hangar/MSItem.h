// One mech card of a page of mechs (the hangar's all-mechs tab, the mech picker): the parts of the
// page's grid whose names end in the card's place (1 to 4), the quality frames behind its
// background, the picture, the invisible view button over it, the set button and the picture of
// an empty place. A card is filled from one mech and the pair record holding it, or hidden.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Image;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class PlayerVO;
class ShuQuality;
class VexarVO;
class VexarWithPilotVO;

class MSItem {
public:
    // The size of the invisible view button over the card's picture.
    static constexpr std::int32_t VIEW_WIDTH = 172;
    static constexpr std::int32_t VIEW_HEIGHT = 232;
    // The caption colour of the pilot button of a card without a pilot.
    static constexpr std::uint32_t NO_PILOT_COLOUR = 0x54FF91;
    // Kinds of mech whose card shows a value other than the combat power.
    static constexpr std::uint32_t KIND_EXP = 4;
    static constexpr std::uint32_t KIND_SILVER = 5;

    // Finds the card's parts in the grid and adds its own; place counts from 1.
    MSItem(platform::Sprite& grid, std::int32_t place);

    // Shows every part and hides the empty-place picture, or the other way round.
    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // Shows the mech; the pair record (the mech's troop place and pilot) may be absent. The pilot
    // button is enabled for mechs of a series, the set button shows for them.
    void fill(const VexarVO& mech, const VexarWithPilotVO* pair, const PlayerVO& player);
    // As fill, with the pilot button enabled or not; an empty one invites a pilot only when enabled.
    void fill(const VexarVO& mech, const VexarWithPilotVO* pair, const PlayerVO& player, bool pilotEnabled);
    // The set button with another caption, shown or not and enabled or not.
    void setChange(bool visible, const std::string& caption, bool enabled);
    // Attaches the handler to the view, set and pilot buttons, or cuts it.
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    // The value line of a mech: experience for an experience mech, the sell price for a silver
    // mech, the combat power for the others.
    static std::string valueText(const VexarVO& mech, const PlayerVO& player);
    // "Lv.12", with the advance level in brackets when there is one: "Lv.12(+2)".
    static std::string levelText(const VexarVO& mech);

    const std::shared_ptr<platform::Button>& btnView() const { return m_btnView; }
    const std::shared_ptr<platform::Button>& btnChange() const { return m_btnChange; }
    const std::shared_ptr<platform::Button>& btnPilot() const { return m_btnPilot; }

private:
    void setPilotCaption(const std::string& caption, std::uint32_t colour);

    bool m_visible = true;
    std::shared_ptr<platform::Sprite> m_bg;
    std::shared_ptr<ShuQuality> m_shuQuality;
    std::shared_ptr<platform::Sprite> m_iconHolder;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_type;
    std::shared_ptr<platform::MovieClip> m_troop;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtMS;
    std::shared_ptr<platform::TextField> m_txtPrefer;
    std::shared_ptr<platform::Button> m_btnPilot;
    std::shared_ptr<platform::DisplayObject> m_view;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnChange;
    std::shared_ptr<platform::Sprite> m_empty;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
