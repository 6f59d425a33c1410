// What the launcher's loading screen shows, kept as a small model that the drawing binds to:
// the loaded asset, the background frame, the title, which language's state-text clip is
// visible and its frame, the progress bar's frame and the placement on the screen. Every change
// raises changed(). The launcher owns it until the client removes it.
#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexar {

class LoadingScreen {
public:
    // The screen is laid out for this size.
    static constexpr double DESIGN_WIDTH = 960;
    static constexpr double DESIGN_HEIGHT = 640;
    // Frames of the clips: the background art, the state text and the progress bar.
    static constexpr std::int32_t BG_FRAMES = 3;
    static constexpr std::int32_t STATE_FRAMES = 4;
    static constexpr std::int32_t PROGRESS_FRAMES = 100;

    struct Placement {
        double scaleX = 1;
        double scaleY = 1;
        double x = 0;
        double y = 0;

        bool operator==(const Placement&) const = default;
    };

    // Built as the launcher shows it first: background frame 1 (after passing frame 2), the
    // state-text clip of the language ("info" for "en", else "info_" and the language) at
    // frame 1, the progress bar at frame 1.
    LoadingScreen(std::vector<std::uint8_t> asset, const std::string& language, std::string title);

    const std::vector<std::uint8_t>& asset() const { return m_asset; }
    const std::string& title() const { return m_title; }
    const std::string& stateClip() const { return m_stateClip; }

    std::int32_t bgFrame() const { return m_bgFrame; }
    std::int32_t stateFrame() const { return m_stateFrame; }
    std::int32_t progressFrame() const { return m_progressFrame; }
    // Frames outside a clip's range show its first or last frame, as a clip does.
    void setBgFrame(std::int32_t frame);
    void setStateFrame(std::int32_t frame);
    // p from 0 to 1 shows frame max(1, integer part of p * 100).
    void setProgress(double progress);

    const Placement& placement() const { return m_placement; }
    // Stretched over the whole screen and shifted left by 88 design pixels on an iPad; else
    // scaled uniformly to fit and centred.
    void place(double screenWidth, double screenHeight, bool onIPad);

    // Whether the screen is on display under the launcher.
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    platform::Signal<>& changed() { return m_changed; }

private:
    void setFrame(std::int32_t& frame, std::int32_t value, std::int32_t frames);

    std::vector<std::uint8_t> m_asset;
    std::string m_title;
    std::string m_stateClip;
    std::int32_t m_bgFrame = 1;
    std::int32_t m_stateFrame = 1;
    std::int32_t m_progressFrame = 1;
    Placement m_placement;
    bool m_shown = false;
    platform::Signal<> m_changed{"loading screen changed"};
};

} // namespace vexar
