/*
 * Its one handler passes the close click on to closeView.
 */
#include "mediators/rurud/ViewAdvanceMediator.h"

namespace vexar {

ViewAdvanceMediator::ViewAdvanceMediator() {
    onClick(ViewAdvanceWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

} // namespace vexar
