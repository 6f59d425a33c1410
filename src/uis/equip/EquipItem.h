// One card of a page of the all-equipment window: the parts of the page's grid whose names end in
// the card's place (1 to 4): quality background and clip, icon with its upgrade badge, kind clip
// and text, name, level, attribute, price and wearer texts, the view, icon and action buttons, and
// the picture of an empty place. A card is filled from one piece, or shows the empty place.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class EquipVO;
class IconProxy;

class EquipItem {
public:
    // What the card shows besides the piece: its wearer's name (empty when none), its action's
    // caption and whether the action button shows, and the player's level for the upgrade badge.
    struct Extras {
        std::string wearer;
        std::string action;
        bool showAction = false;
        std::int32_t playerLevel = 0;
    };

    // Finds the card's parts in the grid and adds its buttons; place counts from 1.
    EquipItem(platform::Sprite& grid, std::int32_t place);

    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    void fill(const EquipVO& piece, const Extras& extras, const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Button>& btnChange() const { return m_btnChange; }
    const std::shared_ptr<IconProxy>& icon() const { return m_icon; }

private:
    void showFrames(std::int32_t quality, std::int32_t kind);

    bool m_visible = true;
    std::shared_ptr<platform::Sprite> m_bg;
    std::shared_ptr<platform::MovieClip> m_qualityBg;
    std::shared_ptr<platform::Sprite> m_iconHolder;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::MovieClip> m_type;
    std::shared_ptr<platform::TextField> m_txtType;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtAttr;
    std::shared_ptr<platform::TextField> m_txtPrice;
    std::shared_ptr<platform::TextField> m_txtEquiped;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnIcon;
    std::shared_ptr<platform::Button> m_btnChange;
    std::shared_ptr<platform::Sprite> m_empty;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
