// The in-app debug console: the lines of the game's log on four channels (information, warning,
// error, fatal), each stamped with the local time of day and, when asked, copied to the trace
// output. It stays hidden until its password is typed on the keyboard, and typing it again hides
// it. This is the console's model; the display tree draws it from lines() and visible().
#pragma once

#include "platform/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

class WallClock;

class DebugConsole {
public:
    static constexpr std::string_view DEFAULT_PASSWORD = "7391";

    struct Settings {
        bool showTimestamps = true;
        bool copyToTrace = true;
        // Four digits; anything else is refused (logged) in favour of DEFAULT_PASSWORD.
        std::string password = std::string(DEFAULT_PASSWORD);
        // The oldest lines are dropped beyond this many.
        std::size_t maxLines = 500;
        // The size, in stage pixels, at which the display tree draws the console.
        std::int32_t width = 960;
        std::int32_t height = 250;
    };

    struct Line {
        LogLevel level;
        std::string channel;
        std::string message;
        // "HH:MM:SS" of the local time of day, empty when time stamps are off.
        std::string timestamp;

        // "HH:MM:SS [channel] message", or "[channel] message" without a time stamp.
        std::string text() const;
    };

    // The clock must outlive the console.
    DebugConsole(Settings settings, const WallClock& clock);

    void info(std::string_view channel, std::string_view message) { add(LogLevel::Info, channel, message); }
    void warning(std::string_view channel, std::string_view message) { add(LogLevel::Warning, channel, message); }
    void error(std::string_view channel, std::string_view message) { add(LogLevel::Error, channel, message); }
    void fatal(std::string_view channel, std::string_view message) { add(LogLevel::Fatal, channel, message); }

    // Every character typed on the keyboard, in order; the password's last digit toggles the console.
    void keyTyped(char32_t character);

    bool visible() const { return m_visible; }
    const std::deque<Line>& lines() const { return m_lines; }
    const Settings& settings() const { return m_settings; }

private:
    void add(LogLevel level, std::string_view channel, std::string_view message);
    std::string timeOfDay() const;

    Settings m_settings;
    const WallClock& m_clock;
    std::deque<Line> m_lines;
    std::u32string m_typed;
    bool m_visible = false;
};

} // namespace platform
