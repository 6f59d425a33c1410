// One cell of a guild-shop page: the common layout's "spr_guild_exchange_item" at the cell's
// place, with what the entry gives (picture, name in its quality's frames, count, equipment
// type), its price in contribution, the shop level it needs, the exchanges left, an invisible
// view button over the cell and the exchange button, which shows only from the shop level the
// entry needs.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GuildBuildVO;
class GuildMemberVO;
class HonorShopBaseVO;
class IconProxy;

class ShopItem {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 360;

    // Builds the cell into the page's grid; place counts from 1.
    ShopItem(platform::Sprite& grid, std::int32_t place);

    void setVisible(bool visible);
    bool visible() const;
    // Shows the entry with the shop building's level and the member's purchases.
    void setData(const HonorShopBaseVO& entry, const GuildBuildVO* shop, const GuildMemberVO& self);
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Sprite>& cell() const { return m_cell; }
    const std::shared_ptr<platform::Button>& btnExchange() const { return m_btnExchange; }
    const std::shared_ptr<platform::Button>& btnView() const { return m_btnView; }
    const std::shared_ptr<IconProxy>& icon() const { return m_icon; }

private:
    void showGoods(const HonorShopBaseVO& entry);

    std::shared_ptr<platform::Sprite> m_cell;
    std::shared_ptr<IconProxy> m_icon;
    std::vector<std::shared_ptr<platform::MovieClip>> m_qualities;
    std::shared_ptr<platform::MovieClip> m_mcType;
    std::shared_ptr<platform::TextField> m_txtType;
    std::shared_ptr<platform::Button> m_btnView;
    std::shared_ptr<platform::Button> m_btnExchange;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
