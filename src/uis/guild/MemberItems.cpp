/*
 * Gives the pooled base a fresh root sprite and the layout.
 */
#include "uis/guild/MemberItems.h"

#include "platform/display/Sprite.h"

namespace vexar {

MemberItems::MemberItems(MySwf& layout) : PooledPage(std::make_shared<platform::Sprite>(), layout) {}

} // namespace vexar
