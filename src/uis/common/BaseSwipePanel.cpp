/*
 * Derives the arrow positions from the list area and hands the whole layout to the paged frame.
 */
#include "uis/common/BaseSwipePanel.h"

namespace vexar {
namespace {

SwipePageLayout panelLayout(std::int32_t pageNum, double w, double h, double x0, double y0) {
    // The default area, 875 x 510 at (0, 0), puts the arrows at (-25, 225) and (895, 225).
    const double arrowY = y0 + h / 2 - 30;
    return {pageNum, w, h, x0, y0, {x0 - 25, arrowY}, {x0 + w + 20, arrowY}};
}

} // namespace

BaseSwipePanel::BaseSwipePanel(std::int32_t pageNum, double w, double h, double x0, double y0)
    : SwipePagedFrame<BaseWnd>(panelLayout(pageNum, w, h, x0, y0)) {}

} // namespace vexar
