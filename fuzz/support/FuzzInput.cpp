/*
 * Prepares raw fuzz bytes for the targets. packedForm() checks the first two bytes: a zlib header
 * lets the input through untouched, even if the stream behind it is broken, and all else is
 * compressed as text. cutFirstLine() and linesOf() split at "\n" alone, so a "\r" stays in the
 * line.
 */
#include "support/FuzzInput.h"

#include "platform/console/Trace.h"
#include "platform/log/Log.h"
#include "support/ZlibXmlBuilder.h"

#include <algorithm>

namespace vexarfuzz {
namespace {

// RFC 1950: deflate with a window of at most 32 KiB, and a check value that makes the first two
// bytes a multiple of 31.
bool startsWithZlibHeader(Input input) {
    if (input.size() < 2) {
        return false;
    }
    // For 0x78 0x9c the method is 8, the window 7, and 0x789c is 30876 = 31 * 996, so it passes.
    const unsigned method = input[0] & 0x0fu;
    const unsigned window = input[0] >> 4u;
    return method == 8 && window <= 7 && ((input[0] << 8u) | input[1]) % 31 == 0;
}

} // namespace

Bytes packedForm(Input input) {
    if (startsWithZlibHeader(input)) {
        return Bytes(input.begin(), input.end());
    }
    return testsupport::ZlibXmlBuilder::compress(textOf(input));
}

FirstLine cutFirstLine(Input input) {
    const auto lineBreak = std::find(input.begin(), input.end(), std::uint8_t{'\n'});
    if (lineBreak == input.end()) {
        return {textOf(input), {}};
    }
    // The rest is a view into the caller's bytes, empty when the break comes last.
    const auto length = static_cast<std::size_t>(lineBreak - input.begin());
    return {textOf(input.first(length)), input.subspan(length + 1)};
}

std::vector<std::string> linesOf(Input input) {
    // Starting with one line keeps back() valid; empty input gives one empty line.
    std::vector<std::string> lines(1);
    for (const std::uint8_t byte : input) {
        if (byte == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(static_cast<char>(byte));
        }
    }
    return lines;
}

std::string textOf(Input input) {
    return std::string(input.begin(), input.end());
}

void quietLogs() {
    platform::setLogSink({});
    platform::setTraceSink({});
}

} // namespace vexarfuzz
