#include "uis/pilot/Recruits.h"

#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

namespace vexar {
namespace {

// The grid stands this much higher than the layout draws it.
constexpr double GRID_RAISE = 30;

} // namespace

Recruits::Recruits(MySwf& layout) : PooledPage(raisedGrid(layout)) {}

std::shared_ptr<platform::Sprite> Recruits::raisedGrid(MySwf& layout) {
    auto grid = layout.createSprite(BaseWnd::getResName("spr_recruit_grid"));
    grid->setY(grid->y() - GRID_RAISE);
    return grid;
}

} // namespace vexar
