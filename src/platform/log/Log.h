// The platform's log: every module reports what went wrong through it. By default lines go to
// standard error; the game client routes them into its own logger once that is set up.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error, Fatal };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

// Replaces the sink and returns the previous one. An empty sink silences the log.
LogSink setLogSink(LogSink sink);

// Restores the default sink, which writes "[INFO] message" lines to standard error.
void resetLogSink();

void log(LogLevel level, std::string_view message);
// Whether a sink takes the lines: a hot path builds no text for a silenced log.
bool logIsOn();

inline void logInfo(std::string_view message) { log(LogLevel::Info, message); }
inline void logWarning(std::string_view message) { log(LogLevel::Warning, message); }
inline void logError(std::string_view message) { log(LogLevel::Error, message); }

// The debug-output prefix of a level: "[INFO]", "[WARN]", "[ERRO]" or "[FATL]".
std::string_view logPrefix(LogLevel level);

} // namespace platform
