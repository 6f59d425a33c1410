// The desktop edition's settings, from its command line: the content server the launcher updates
// from (the zone list, and with it the login servers, comes from that server's server list),
// the edition's platform key, the window's size, what the decoded pictures may take, and a headless
// run: off screen, for a fixed time, with screenshots.
#pragma once

#include "launcher/LauncherSettings.h"
#include "platform/app/AppRuntime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vexar {

struct DesktopSettings {
    // How long a run without a display lasts when no time is given.
    static constexpr double DEFAULT_HEADLESS_SECONDS = 30;

    // Scheme, host and port; "/android/", the platform key and "/" follow.
    std::string contentUrl = "http://127.0.0.1:8080";
    // The launcher's platform key. The desktop has no store or publisher kit, so by default it is
    // the game's own edition, which logs in with the game's own account.
    std::string platformKey = LauncherSettings::OWN_PLATFORM_KEY;
    // The window's size, which the client takes as its screen.
    platform::ScreenSize windowSize{960, 640};
    // The megabytes the decoded pictures may take before those drawn least recently are let go.
    std::int32_t pictureBudgetMB = 48;
    // Given: the run is headless for this long even where there is a display.
    std::optional<double> headlessSeconds;
    // Given: a PNG of the picture as each loading-screen state first shows, and of the last one.
    std::filesystem::path screenshotFolder;

    // The options of the command line (the arguments after the program's name) over the
    // defaults; nothing, with the reason, for an unknown option or a bad or missing value.
    static std::optional<DesktopSettings> parse(std::span<const char* const> arguments, std::string& error);
    static const char* usage();
};

} // namespace vexar
