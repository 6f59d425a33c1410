/*
 * Gives each newly built page its own sprite to hold the rows.
 */
#include "uis/guild/GuildListItems.h"

#include "platform/display/Sprite.h"

namespace vexar {

GuildListItems::GuildListItems(MySwf& layout) : PooledPage(std::make_shared<platform::Sprite>(), layout) {}

} // namespace vexar
