/*
 * Shows progress by clipping a bar of the layout to a share of its width, and does nothing when
 * the layout has no such bar.
 */
#include "uis/common/LoadingWnd.h"

#include "platform/display/ChildLookup.h"
#include "platform/num/Number.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {

LoadingWnd::LoadingWnd() {
    SwfHelper& helper = SwfHelper::getInstance();
    const auto loading = helper.createSprite(s_commSwf(), "spr_loading", 0, 0, this);
    m_bar = platform::child(loading, "progress", "LoadingWnd");
    if (!m_bar) {
        return;
    }
    // Measured before setProgress first clips the bar, as the base of every later clip: 400 wide
    // at 0.25 shows 100.
    const platform::Rect own = m_bar->getBounds(m_bar.get());
    m_fullWidth = platform::num::toInt32(own.width);
    m_fullHeight = platform::num::toInt32(own.height);
}

void LoadingWnd::setProgress(double fraction) {
    if (m_bar) {
        m_bar->setClipRect(platform::Rect{0, 0, m_fullWidth * fraction, static_cast<double>(m_fullHeight)});
    }
}

} // namespace vexar
