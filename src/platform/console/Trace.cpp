/*
 * Sends each traced line to one process-wide sink, a function object that can be swapped at run
 * time and starts out writing to standard error.
 */
#include "platform/console/Trace.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

void writeToStandardError(std::string_view line) {
    // Joined into one buffer so that the line and its newline go out in a single write.
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// The static is built on first use, so tracing during another file's static initialisation already
// finds a sink.
TraceSink& currentSink() {
    static TraceSink sink = writeToStandardError;
    return sink;
}

} // namespace

TraceSink setTraceSink(TraceSink sink) {
    TraceSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void resetTraceSink() { currentSink() = writeToStandardError; }

void trace(std::string_view line) {
    // Copy first: a sink may replace itself while it writes.
    TraceSink sink = currentSink();
    if (sink) {
        sink(line);
    }
}

} // namespace platform
