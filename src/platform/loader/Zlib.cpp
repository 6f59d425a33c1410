#include "platform/loader/Zlib.h"

#include <algorithm>
#include <limits>
#include <zlib.h>

namespace platform {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
// zlib counts in 32-bit units; larger inputs are fed in slices.
constexpr std::size_t kMaxSlice = std::numeric_limits<uInt>::max();

} // namespace

std::optional<std::vector<std::uint8_t>> Zlib::inflate(std::span<const std::uint8_t> stream,
                                                       std::string& error, std::size_t maxBytes) {
    if (stream.empty()) {
        error = "no data";
        return std::nullopt;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        error = "zlib could not start";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::size_t fed = 0;
    int result = Z_OK;
    bool tooLarge = false;
    while (result == Z_OK) {
        if (z.avail_in == 0 && fed < stream.size()) {
            const std::size_t slice = std::min(kMaxSlice, stream.size() - fed);
            z.next_in = const_cast<Bytef*>(stream.data() + fed);
            z.avail_in = static_cast<uInt>(slice);
            fed += slice;
        }
        if (out.size() >= maxBytes) {
            tooLarge = true;
            break;
        }
        const std::size_t before = out.size();
        out.resize(before + std::min(kChunk, maxBytes - before));
        z.next_out = out.data() + before;
        z.avail_out = static_cast<uInt>(out.size() - before);
        result = ::inflate(&z, Z_NO_FLUSH);
        out.resize(out.size() - z.avail_out);
        const bool inputLeft = z.avail_in > 0 || fed < stream.size();
        if (result == Z_BUF_ERROR && inputLeft) {
            result = Z_OK; // only the output was full
        }
    }
    const std::string detail = z.msg != nullptr ? std::string(": ") + z.msg : std::string();
    inflateEnd(&z);
    if (result == Z_STREAM_END) {
        return out;
    }
    if (tooLarge) {
        error = "inflated data larger than " + std::to_string(maxBytes) + " bytes";
    } else if (result == Z_BUF_ERROR) {
        error = "truncated zlib stream";
    } else {
        error = "damaged zlib stream" + detail;
    }
    return std::nullopt;
}

} // namespace platform
