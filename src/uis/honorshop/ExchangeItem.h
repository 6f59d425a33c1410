// One card of an honour-shop page: the parts of the page's grid whose names end in the card's
// place (1 to 4), the quality frame pair beneath the background, the picture in its quality
// frame, the name, the count, the equipment type, the limit, and the controls the card adds: the
// price badge, the view button with an invisible area over the picture, and the exchange button.
// Showing or hiding the card shows or hides all of them.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class HonorShopVO;
class IconProxy;
class ShuQuality;

class ExchangeItem {
public:
    // The invisible area over the picture frame that takes the view button's touches.
    static constexpr std::int32_t VIEW_WIDTH = 150;
    static constexpr std::int32_t VIEW_HEIGHT = 202;

    // Finds the card's parts in the grid and adds its own; place counts from 1.
    ExchangeItem(platform::Sprite& grid, std::int32_t place);

    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // Shows the entry: what it gives (nothing of that for an entry without goods), the count, the
    // price and the exchanges left under its limit.
    void fill(const HonorShopVO& entry);
    // Attaches the handler to both view controls and the exchange button, or cuts it.
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::TextField>& txtName() const { return m_txtName; }
    const std::shared_ptr<platform::TextField>& txtInfo() const { return m_txtInfo; }
    const std::shared_ptr<platform::TextField>& txtCount() const { return m_txtCount; }
    const std::shared_ptr<platform::TextField>& txtType() const { return m_txtType; }
    const std::shared_ptr<platform::TextField>& txtPrice() const { return m_txtPrice; }
    const std::shared_ptr<IconProxy>& icon() const { return m_icon; }
    const std::shared_ptr<platform::MovieClip>& mcQuality() const { return m_mcQuality; }
    const std::shared_ptr<platform::MovieClip>& mcFrame() const { return m_mcFrame; }
    const std::shared_ptr<platform::Button>& btnView() const { return m_btnView; }
    const std::shared_ptr<platform::Button>& btnViewArea() const { return m_btnViewArea; }
    const std::shared_ptr<platform::Button>& btnChange() const { return m_btnChange; }

private:
    void showGoods(const HonorShopVO& entry);
    void stopQualities(std::int32_t frame);
    void showType(std::int32_t type);

    bool m_visible = true;
    std::shared_ptr<platform::Sprite> m_spBG;
    std::shared_ptr<ShuQuality> m_shuQuality;
    std::shared_ptr<platform::Sprite> m_spIcon;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_mcFrame;
    std::shared_ptr<platform::MovieClip> m_mcQuality;
    std::shared_ptr<platform::TextField> m_txtType;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::Sprite> m_price;
    std::shared_ptr<platform::TextField> m_txtPrice;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnViewArea;
    std::shared_ptr<platform::Button> m_btnChange;
    // Everything that shows and hides with the card.
    std::vector<std::shared_ptr<platform::DisplayObject>> m_parts;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
