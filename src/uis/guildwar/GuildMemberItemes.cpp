/*
 * Builds each page over its own new "spr_formation_item" sprite.
 */
#include "uis/guildwar/GuildMemberItemes.h"

#include "uis/common/MySwf.h"

namespace vexar {

GuildMemberItemes::GuildMemberItemes(MySwf& layout) : PooledPage(layout.createSprite("spr_formation_item")) {}

} // namespace vexar
