// One card of a market page: a background (variants 1 and 2 alternating, 3 and 4 for a discount)
// with the quality marks beneath its content, an overlay (1, 2 for a discount, 3 for the limited
// shop) with the goods' quality, picture, name, description, count and badge, the old price and
// the price, the view button with an invisible area over the picture, and the buy button. Each
// variant is built once and kept. The card's buttons are named "btn_view" and "btn_buy" on every
// card, so the page tells which card a tap hit by the button itself.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class MySwf;
class ShopVO;
class ShuQuality;

class MItem {
public:
    static constexpr double CARD_GAP = 223;

    // The card's place on its page counts from 1; the card stands in the page's grid.
    MItem(platform::Sprite& grid, std::int32_t place);

    // The market's layout, which the card builds its variants from; set once by its page.
    void useLayout(MySwf& layout) { m_layout = &layout; }
    // Shows the row at its position on the page (0 to 3), its buttons pressed through the handler.
    void fill(const std::shared_ptr<ShopVO>& row, std::int32_t position, const BaseWnd::ButtonHandler& handler);
    // An empty place: nothing shows.
    void setVisible(bool visible);
    void detach();

    const std::shared_ptr<ShopVO>& row() const { return m_row; }
    bool visible() const { return m_visible; }
    // Whether the button is one of this card's.
    bool owns(const platform::DisplayObject* button) const;

    // What shows, for the tests: -1 while nothing is built.
    std::int32_t background() const { return m_background; }
    std::int32_t overlay() const { return m_overlay; }
    std::shared_ptr<platform::TextField> text(const char* name) const;
    std::shared_ptr<platform::DisplayObject> part(const char* name) const;
    const std::shared_ptr<platform::Sprite>& oldPrice() const { return m_oldPrice; }
    const std::shared_ptr<platform::Sprite>& price() const { return m_price; }
    const std::shared_ptr<platform::Button>& btnView() const { return m_btnView; }
    const std::shared_ptr<platform::Button>& btnViewArea() const { return m_btnViewArea; }
    const std::shared_ptr<platform::Button>& btnBuy() const { return m_btnBuy; }
    const std::shared_ptr<IconProxy>& icon() const;
    // The frame the quality clips show, or -1 when they are hidden.
    std::int32_t qualityFrame() const;

private:
    struct Overlay {
        std::shared_ptr<platform::Sprite> root;
        std::shared_ptr<platform::MovieClip> mcquality;
        std::shared_ptr<platform::MovieClip> recQuality;
        std::shared_ptr<platform::TextField> txtEquipType;
        std::shared_ptr<platform::MovieClip> mcequiptype;
        std::shared_ptr<platform::MovieClip> mcflag;
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::TextField> txtname;
        std::shared_ptr<platform::TextField> txtinfo;
        std::shared_ptr<platform::TextField> txtcount;
        std::shared_ptr<platform::DisplayObject> imgbuy;
        std::shared_ptr<platform::TextField> txtvip;
    };
    struct Background {
        std::shared_ptr<platform::Sprite> root;
        std::shared_ptr<ShuQuality> marks;
    };

    Background& backgroundOf(std::int32_t variant);
    Overlay& overlayOf(std::int32_t variant);
    void showGoods(const ShopVO& row, Overlay& parts, Background& background);
    void showEquipType(Overlay& parts, std::int32_t type);
    void showPrices(const ShopVO& row, Overlay& parts);
    void showBuying(const ShopVO& row, Overlay& parts);

    MySwf* m_layout = nullptr;
    std::shared_ptr<platform::Sprite> m_root;
    std::array<Background, 4> m_backgrounds;
    std::array<Overlay, 3> m_overlays;
    std::int32_t m_background = -1;
    std::int32_t m_overlay = -1;
    std::int32_t m_qualityFrame = -1;
    std::shared_ptr<platform::Sprite> m_oldPrice;
    std::shared_ptr<platform::TextField> m_txtOldPrice;
    std::shared_ptr<platform::Sprite> m_price;
    std::shared_ptr<platform::TextField> m_txtPrice;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnViewArea;
    std::shared_ptr<platform::Button> m_btnBuy;
    std::shared_ptr<ShopVO> m_row;
    bool m_visible = true;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
