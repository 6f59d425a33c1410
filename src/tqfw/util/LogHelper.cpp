/*
 * Passes each message to a debug console channel and to the trace output, with levelOf and
 * levelFor translating between the callers' numeric levels and the platform's. Between init and
 * shutdown the platform log's sink points back into Trace, so those reports take the same path and
 * obey the same switch.
 */
#include "tqfw/util/LogHelper.h"

#include "platform/console/DebugConsole.h"
#include "platform/console/Trace.h"

#include <string>

namespace vexar {
namespace {

platform::LogLevel levelOf(std::uint32_t level) {
    switch (level) {
    case LogHelper::WARNING:
        return platform::LogLevel::Warning;
    case LogHelper::ERROR:
        return platform::LogLevel::Error;
    case LogHelper::FALTAL:
        return platform::LogLevel::Fatal;
    default:
        return platform::LogLevel::Info;
    }
}

std::uint32_t levelFor(platform::LogLevel level) {
    switch (level) {
    case platform::LogLevel::Warning:
        return LogHelper::WARNING;
    case platform::LogLevel::Error:
        return LogHelper::ERROR;
    case platform::LogLevel::Fatal:
        return LogHelper::FALTAL;
    case platform::LogLevel::Info:
        break;
    }
    return LogHelper::INFO;
}

void writeToChannel(platform::DebugConsole& console, platform::LogLevel level, std::string_view message) {
    switch (level) {
    case platform::LogLevel::Warning:
        console.warning("W", message);
        return;
    case platform::LogLevel::Error:
        console.error("E", message);
        return;
    case platform::LogLevel::Fatal:
        console.fatal("F", message);
        return;
    case platform::LogLevel::Info:
        console.info("I", message);
        return;
    }
}

} // namespace

LogHelper& LogHelper::getInstance() {
    static LogHelper instance;
    return instance;
}

void LogHelper::init(std::shared_ptr<platform::DebugConsole> console) {
    m_console = std::move(console);
    m_enabled = true;
    routePlatformLog();
}

void LogHelper::shutdown() {
    m_console.reset();
    m_enabled = false;
    // The sink is put back only if it was taken, so a shutdown without init, or a second one,
    // leaves the platform log alone.
    if (m_routesPlatformLog) {
        platform::setLogSink(std::move(m_platformSinkBefore));
        m_routesPlatformLog = false;
    }
}

void LogHelper::Trace(const void*, std::string_view message, std::uint32_t level) {
    if (!m_enabled || !m_console) {
        return;
    }
    // Mapped once, so that channel and prefix agree: 0xFF0000 gives Error, while an unlisted value
    // such as 5 gives Info.
    const platform::LogLevel kind = levelOf(level);
    writeToChannel(*m_console, kind, message);
    std::string line(platform::logPrefix(kind));
    line += ' ';
    line += message;
    platform::trace(line);
}

void LogHelper::routePlatformLog() {
    // A second init must not route again: the saved sink would then be this logger's own lambda,
    // and shutdown would restore that instead of the earlier one.
    if (m_routesPlatformLog) {
        return;
    }
    m_platformSinkBefore = platform::setLogSink([](platform::LogLevel level, std::string_view message) {
        getInstance().Trace(nullptr, message, levelFor(level));
    });
    m_routesPlatformLog = true;
}

} // namespace vexar
