// One fragment card of a page of the hangar's fragments tab: the parts of the page's grid whose
// names end in the card's place (1 to 4), the quality frames behind its background, the icon with
// its fragment badge, the assemble button and the picture of an empty place. A card is filled
// from one fragment stack of the bag, or hidden.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class ItemVO;
class ShuQuality;

class FragmentItem {
public:
    // The general fragments, which belong to no mech and are never assembled.
    static constexpr std::int32_t FIRST_GENERAL = 6193;
    static constexpr std::int32_t LAST_GENERAL = 6195;

    // Finds the card's parts in the grid and adds its own; place counts from 1.
    FragmentItem(platform::Sprite& grid, std::int32_t place);

    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // Shows the stack; a mech fragment gets the assemble button with the handler.
    void fill(const ItemVO& stack, const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Button>& btnChange() const { return m_btnChange; }

private:
    void showQuality(std::int32_t quality);

    bool m_visible = true;
    std::shared_ptr<platform::Sprite> m_bg;
    std::shared_ptr<ShuQuality> m_shuQuality;
    std::shared_ptr<platform::Sprite> m_iconHolder;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::Button> m_btnChange;
    std::shared_ptr<platform::Sprite> m_empty;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
