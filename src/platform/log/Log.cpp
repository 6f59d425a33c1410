/*
 * Formats and routes log lines through one process-wide sink, which callers can swap, empty or put
 * back to the default that writes to standard error. The level only picks the line's prefix;
 * nothing is filtered by it.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

void writeToStandardError(LogLevel level, std::string_view message) {
    std::string line(logPrefix(level));
    line += ' ';
    line += message;
    line += '\n';
    // Writes by length, since a string_view need not end in a zero byte.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Built on first use, so logging during static initialisation already finds the default sink.
LogSink& currentSink() {
    static LogSink sink = writeToStandardError;
    return sink;
}

} // namespace

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void resetLogSink() { currentSink() = writeToStandardError; }

void log(LogLevel level, std::string_view message) {
    // Copy first: a sink may replace itself while it writes.
    LogSink sink = currentSink();
    if (sink) {
        sink(level, message);
    }
}

bool logIsOn() { return static_cast<bool>(currentSink()); }

std::string_view logPrefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "[WARN]";
    case LogLevel::Error:
        return "[ERRO]";
    case LogLevel::Fatal:
        return "[FATL]";
    case LogLevel::Info:
        break;
    }
    return "[INFO]";
}

} // namespace platform
