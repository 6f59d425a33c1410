// One pilot card of a page of the pilot list: the parts of the page's grid whose names end in the
// card's place (1 to 4) with the side quality markers beneath the background, the portrait, the
// rank frame and background, the name, the mech button with the pilot's mech, the view button
// with the invisible area over the card, the action button captioned with the list's mode, and
// for an empty place its picture and a recruit button.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class PilotVO;
class ShuQuality;
class VexarWithPilotVO;

class PilotItem {
public:
    // The invisible area over the card that takes the view button's touches.
    static constexpr std::int32_t VIEW_WIDTH = 172;
    static constexpr std::int32_t VIEW_HEIGHT = 232;
    // The mech button's caption colour when the pilot flies no mech.
    static constexpr std::uint32_t NO_MECH_COLOUR = 0x54FF91;

    // Finds the card's parts in the grid and adds its own; place counts from 1.
    PilotItem(platform::Sprite& grid, std::int32_t place);

    // Shows the pilot's parts and hides the empty place's, or the other way round.
    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // Shows the pilot and the pair that holds it (absent when it flies no mech). In change mode
    // the mech button is disabled; the action button is hidden when the pilot already flies the
    // list's mech.
    void fill(const PilotVO& pilot, const VexarWithPilotVO* pair, bool changeMode, bool flownInListMech,
              const std::string& actionCaption);
    // Attaches the handler to the view area, the action, mech and recruit buttons, or cuts it.
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Button>& btnView() const { return m_btnView; }
    const std::shared_ptr<platform::Button>& btnWash() const { return m_btnWash; }
    const std::shared_ptr<platform::Button>& btnMS() const { return m_btnMS; }
    const std::shared_ptr<platform::Button>& btnRecruit() const { return m_btnRecruit; }
    // The mech button's caption as shown.
    std::string mechCaption() const;

private:
    void setMechCaption(const std::string& caption, std::uint32_t colour);

    bool m_visible = true;
    std::shared_ptr<platform::Sprite> m_spBG;
    std::shared_ptr<ShuQuality> m_shuQuality;
    std::shared_ptr<platform::Sprite> m_spIcon;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_mcQuality;
    std::shared_ptr<platform::MovieClip> m_mcBG;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::Button> m_btnMS;
    std::shared_ptr<platform::Button> m_btnView1;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnWash;
    std::shared_ptr<platform::Sprite> m_sprEmpty;
    std::shared_ptr<platform::Button> m_btnRecruit;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
