/*
 * Builds a card page on the layout's "spr_equip_grid" sprite.
 */
#include "uis/equip/Equips.h"

#include "uis/common/MySwf.h"

namespace vexar {

Equips::Equips(MySwf& layout) : PooledPage(layout.createSprite("spr_equip_grid")) {}

} // namespace vexar
