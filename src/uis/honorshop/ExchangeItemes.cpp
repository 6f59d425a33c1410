#include "uis/honorshop/ExchangeItemes.h"

#include "uis/common/MySwf.h"

namespace vexar {

ExchangeItemes::ExchangeItemes(MySwf& layout) : PooledPage(layout.createSprite("spr_exchane_grid")) {}

} // namespace vexar
