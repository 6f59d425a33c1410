#include "launcher/LoadingScreen.h"

#include "platform/num/Number.h"

#include <algorithm>

namespace vexar {

LoadingScreen::LoadingScreen(std::vector<std::uint8_t> asset, const std::string& language, std::string title)
    : m_asset(std::move(asset)), m_title(std::move(title)),
      m_stateClip(language == "en" ? "info" : "info_" + language) {}

void LoadingScreen::setBgFrame(std::int32_t frame) {
    setFrame(m_bgFrame, frame, BG_FRAMES);
}

void LoadingScreen::setStateFrame(std::int32_t frame) {
    setFrame(m_stateFrame, frame, STATE_FRAMES);
}

void LoadingScreen::setProgress(double progress) {
    setFrame(m_progressFrame, std::max(1, platform::num::toInt32(progress * 100)), PROGRESS_FRAMES);
}

void LoadingScreen::place(double screenWidth, double screenHeight, bool onIPad) {
    Placement placement;
    if (onIPad) {
        placement.scaleX = screenWidth / DESIGN_WIDTH;
        placement.scaleY = screenHeight / DESIGN_HEIGHT;
        placement.x = -88 * placement.scaleX;
    } else {
        const double scale = std::min(screenWidth / DESIGN_WIDTH, screenHeight / DESIGN_HEIGHT);
        placement = {scale, scale, (screenWidth - DESIGN_WIDTH * scale) / 2,
                     (screenHeight - DESIGN_HEIGHT * scale) / 2};
    }
    m_placement = placement;
    m_changed.dispatch();
}

void LoadingScreen::setShown(bool shown) {
    m_shown = shown;
    m_changed.dispatch();
}

void LoadingScreen::setFrame(std::int32_t& frame, std::int32_t value, std::int32_t frames) {
    frame = std::clamp(value, 1, frames);
    m_changed.dispatch();
}

} // namespace vexar
