/*
 * Turns the command line into a DesktopSettings value, or into an error text and no value. The
 * shared command-line parser first splits the arguments into known options and their values. Each
 * value then passes its own check, and the first bad one ends the parse, so a caller gets either
 * settings whose values all passed or nothing.
 */
#include "app/DesktopSettings.h"

#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace vexar {
namespace {

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not wholly a number. The width may already be written when the height fails, so the
// size counts only on true.
bool parseSize(std::string_view text, platform::ScreenSize& size) {
    const auto by = text.find('x');
    if (by == std::string_view::npos) {
        return false;
    }
    const auto number = [](std::string_view digits, std::int32_t& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The end check refuses trailing text such as "720p"; empty text is already an error of
        // from_chars.
        return error == std::errc() && end == digits.data() + digits.size() && value > 0 && value <= 16384;
    };
    return number(text.substr(0, by), size.width) && number(text.substr(by + 1), size.height);
}

bool parseMegabytes(std::string_view text, std::int32_t& megabytes) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megabytes);
    // The upper bound keeps the budget in bytes, which DesktopEdition gets by shifting left 20
    // bits, at 2^36 or less.
    return error == std::errc() && end == text.data() + text.size() && megabytes > 0 && megabytes <= 65536;
}

bool parseSeconds(std::string_view text, double& seconds) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars also reads "inf" and "nan" as doubles, hence the finite check.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds > 0;
}

// A scheme the HTTP client speaks, something after it, and no blanks.
bool isWebAddress(std::string_view url) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (url.starts_with(scheme)) {
            return url.size() > scheme.size() && url.find_first_of(" \t\r\n") == url.npos;
        }
    }
    return false;
}

} // namespace

const char* DesktopSettings::usage() {
    return "usage: vexar [--content-url URL] [--platform KEY] [--window-size WIDTHxHEIGHT]\n"
           "             [--picture-budget-mb MEGABYTES] [--headless-seconds SECONDS]\n"
           "             [--screenshot-dir FOLDER]\n"
           "The platform key (letters a-z, digits and _) defaults to \"tolque\", the game's own login.\n"
           "Without a display the client runs headless for 30 s, drawing off screen.\n";
}

std::optional<DesktopSettings> DesktopSettings::parse(std::span<const char* const> arguments,
                                                      std::string& error) {
    static constexpr std::string_view known[] = {"--content-url", "--platform", "--window-size",
                                                 "--picture-budget-mb", "--headless-seconds",
                                                 "--screenshot-dir"};
    const auto options = platform::CommandLine::parse(arguments, known, error);
    if (!options) {
        return std::nullopt;
    }
    DesktopSettings settings;
    for (const auto& [option, value] : *options) {
        double seconds = 0;
        bool valid = true;
        if (option == "--content-url") {
            // Checked without the trailing slashes, which the launcher drops: "http://" is no server.
            settings.contentUrl = std::string(value.substr(0, value.find_last_not_of('/') + 1));
            // A value of slashes alone has become empty by now, as npos + 1 wraps to 0, and is
            // refused here.
            valid = isWebAddress(settings.contentUrl);
        } else if (option == "--platform") {
            valid = LauncherSettings::isPlatformKey(value);
            settings.platformKey = value;
        } else if (option == "--window-size") {
            valid = parseSize(value, settings.windowSize);
        } else if (option == "--picture-budget-mb") {
            valid = parseMegabytes(value, settings.pictureBudgetMB);
        } else if (option == "--headless-seconds") {
            valid = parseSeconds(value, seconds);
            // Being set at all makes DesktopEdition run headless, even where a display exists.
            settings.headlessSeconds = seconds;
        } else {
            // Takes whatever known option has no branch above, so a new entry in the list needs
            // its own branch. An empty folder turns screenshots off.
            settings.screenshotFolder = value;
        }
        if (!valid) {
            error = "bad value for " + std::string(option) + ": " + std::string(value);
            return std::nullopt;
        }
    }
    return settings;
}

} // namespace vexar
