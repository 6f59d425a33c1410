#include "uis/guild/ShopItems.h"

#include "platform/display/Sprite.h"

namespace vexar {

// The cells come from the common layout; the page's own layout gives nothing.
ShopItems::ShopItems(MySwf&) : PooledPage(std::make_shared<platform::Sprite>()) {}

} // namespace vexar
