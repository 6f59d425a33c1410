#include "uis/hangar/SwipePagedTab.h"

namespace vexar {
namespace {

// Between the tab bar and the page counter.
constexpr double TOUCH_Y = 90;
constexpr double TOUCH_HEIGHT = 500;

} // namespace

void SwipePagedTab::buildPager(const std::shared_ptr<platform::Sprite>& frame) {
    SwipePager::buildPager(frame, {.y = TOUCH_Y, .height = TOUCH_HEIGHT});
}

} // namespace vexar
