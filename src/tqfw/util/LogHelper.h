// The game client's logger: one instance that writes each message to a channel of the debug
// console and a "[LEVEL] message" line to the trace output. It is silent until init gives it the
// console, which the client does only outside the store-review mode, so that mode logs nothing.
//
// From init on it also takes over the platform log (platform::setLogSink), so the platform
// modules' reports reach the console at the matching level; before init they go where the
// platform log sent them before (standard error by default), and shutdown hands them back there.
#pragma once

#include "platform/log/Log.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class DebugConsole;
}

namespace vexar {

class LogHelper {
public:
    // The levels are also the RGB colours in which the console shows them.
    static constexpr std::uint32_t INFO = 0;
    static constexpr std::uint32_t WARNING = 0xFFC90E;
    static constexpr std::uint32_t ERROR = 0xFF0000;
    static constexpr std::uint32_t FALTAL = 0xCC0000;

    static LogHelper& getInstance();

    LogHelper(const LogHelper&) = delete;
    LogHelper& operator=(const LogHelper&) = delete;

    // Keeps the console as the sink and turns the logger on; a second call replaces the console.
    void init(std::shared_ptr<platform::DebugConsole> console);
    // Drops the console and turns the logger off before the console goes away (at exit, in tests).
    void shutdown();

    // Off silences every line, the platform log's included, and keeps the console.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The sender names the caller and is not written. A level outside the four is INFO.
    void Trace(const void* sender, std::string_view message, std::uint32_t level = INFO);

private:
    LogHelper() = default;

    void routePlatformLog();

    std::shared_ptr<platform::DebugConsole> m_console;
    bool m_enabled = false;
    bool m_routesPlatformLog = false;
    platform::LogSink m_platformSinkBefore;
};

} // namespace vexar
