// One card of a bag page: the parts of the page's grid whose names end in the card's place (1 to
// 4), the quality strip behind its background, the icon with an invisible touch area over it, the
// view button, the action button and the picture of an empty place. A card is filled from one
// stack of the bag, or hidden.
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

class IconProxy;
class ItemVO;
class ShuQuality;

class Item {
public:
    // The bag's exchange ticket, whose action opens the mech exchange.
    static constexpr std::int32_t EXCHANGE_TICKET = 3630;

    // The quality a card shows (1-based): a talent book's level halved, rounded up; any other
    // item's own quality.
    static std::int32_t shownQuality(const ItemVO& stack);
    // The caption of the action button for the stack.
    static std::string actionCaption(const ItemVO& stack);

    // Finds the card's parts in the grid and adds its own; place counts from 1.
    Item(platform::Sprite& grid, std::int32_t place);

    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // Shows the stack, its buttons pressed through the handler.
    void fill(const ItemVO& stack, const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Button>& btnView() const { return m_btnView; }
    const std::shared_ptr<platform::Button>& iconTouch() const { return m_iconTouch; }
    const std::shared_ptr<platform::Button>& btnChange() const { return m_btnChange; }
    const std::shared_ptr<platform::MovieClip>& qualityFrame() const { return m_quality; }
    const std::shared_ptr<IconProxy>& icon() const { return m_icon; }
    const std::shared_ptr<platform::Sprite>& emptyPlace() const { return m_empty; }

private:
    void showQuality(std::int32_t quality);

    bool m_visible = true;
    std::shared_ptr<platform::Sprite> m_bg;
    std::shared_ptr<ShuQuality> m_shuQuality;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::Sprite> m_iconHolder;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::Button> m_iconTouch;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnChange;
    std::shared_ptr<platform::Sprite> m_empty;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
