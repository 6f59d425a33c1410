/*
 * Draws the progress from four numbers into whichever controls the owning window has set; a null
 * control is skipped, so the others still show.
 */
#include "uis/vip/VipBar.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {

void VipBar::show(std::int32_t paid, std::int32_t threshold, std::int32_t level, std::int32_t nextLevel) const {
    if (txtMoney) {
        txtMoney->setText(std::to_string(paid) + "/" + std::to_string(threshold));
    }
    if (gold) {
        if (const auto number = SwfHelper::getInstance().getTextFieldByName(gold, "txtnum", false)) {
            // Widened before the subtraction so that it cannot overflow. With 120 paid of 100 the
            // difference is -20 and the text shows 0.
            const std::int64_t missing = static_cast<std::int64_t>(threshold) - paid;
            number->setText(std::to_string(std::max<std::int64_t>(0, missing)));
        }
    }
    showLevel(current.get(), level);
    showLevel(next.get(), nextLevel);
    if (prog) {
        // With 30 paid of 100 and a progWidth of 200 the clip is 60 wide; an overpaid level is
        // held at the full 200.
        const double fraction = threshold > 0 ? std::clamp(static_cast<double>(paid) / threshold, 0.0, 1.0) : 1.0;
        prog->setClipRect(platform::Rect{0, 0, fraction * progWidth, prog->height()});
    }
}

void VipBar::showLevel(platform::MovieClip* badge, std::int32_t level) {
    if (!badge) {
        return;
    }
    if (level >= 0 && level < badge->totalFrames()) {
        badge->gotoAndStop(level);
    } else {
        platform::logWarning("VipBar: no VIP badge frame " + std::to_string(level));
    }
}

} // namespace vexar
