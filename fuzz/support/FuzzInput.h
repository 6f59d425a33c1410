// What the fuzz targets share in reading their input: the packed form of a file that the client
// receives zlib-packed, the first line cut off an input that names what the rest is for, and a
// quiet run. A target's seeds are readable files; the packed forms follow from them (see
// packedForm), so the corpus stays readable and the fuzzer still reaches the damaged streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexarfuzz {

using Bytes = std::vector<std::uint8_t>;
using Input = std::span<const std::uint8_t>;

// The input when it begins with a zlib stream header, as the file comes from the server;
// otherwise the input is readable text and comes back packed the way the content tools pack it.
Bytes packedForm(Input input);

// The input up to its first line break (without it), and what follows the break. Without a
// line break the whole input is the line and nothing follows.
struct FirstLine {
    std::string line;
    Input rest;
};
FirstLine cutFirstLine(Input input);

// The lines of the input, split at "\n".
std::vector<std::string> linesOf(Input input);

std::string textOf(Input input);

// Drops the platform's log and trace lines for the rest of the run: a fuzz run looks for crashes
// and sanitizer reports, and millions of log lines only slow it down.
void quietLogs();

} // namespace vexarfuzz
