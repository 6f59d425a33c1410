/*
 * Builds a market page on a fresh sprite and gives its cards the layout they build from.
 */
#include "uis/market/MarketItemes.h"

#include "platform/display/Sprite.h"

namespace vexar {

MarketItemes::MarketItemes(MySwf& layout) : PooledPage(std::make_shared<platform::Sprite>()) {
    for (std::size_t index = 0; index < CARD_COUNT; ++index) {
        card(index).useLayout(layout);
    }
}

} // namespace vexar
