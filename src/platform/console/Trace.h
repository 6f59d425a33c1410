// The platform's trace output: the runtime's debug text stream, one line per call. The debug
// console and the game's logger copy their lines here; by default they go to standard error.
// Tests replace the sink to read what was traced.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

using TraceSink = std::function<void(std::string_view line)>;

// Replaces the sink and returns the previous one. An empty sink drops every line.
TraceSink setTraceSink(TraceSink sink);

void resetTraceSink();

void trace(std::string_view line);

} // namespace platform
