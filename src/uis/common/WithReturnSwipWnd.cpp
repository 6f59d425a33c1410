/*
 * Works out where the two paging arrows stand and hands the layout to the paged frame.
 */
#include "uis/common/WithReturnSwipWnd.h"

namespace vexar {
namespace {

SwipePageLayout returnWindowLayout(std::int32_t pageNum, double w, double h, double x0, double y0) {
    // With the default area, 875 x 510 at (0, 0), the arrows stand at (10, 240) and (865, 240).
    const double arrowY = y0 + h / 2 - 15;
    return {pageNum, w, h, x0, y0, {x0 + 10, arrowY}, {x0 + w - 10, arrowY}};
}

} // namespace

WithReturnSwipWnd::WithReturnSwipWnd(std::shared_ptr<platform::DisplayObject> background,
                                     std::int32_t pageNum, double w, double h, double x0, double y0)
    : SwipePagedFrame<WithReturnWnd>(returnWindowLayout(pageNum, w, h, x0, y0), std::move(background)) {}

} // namespace vexar
