#include "platform/loader/Zlib.h"

#include <algorithm>
#include <libdeflate.h>
#include <limits>
#include <memory>
#include <zlib.h>

namespace platform {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
// zlib counts in 32-bit units; larger inputs are fed in slices.
constexpr std::size_t kMaxSlice = std::numeric_limits<uInt>::max();
// The packed tables shrink five to fifty times. The room is address space that costs nothing
// until it is written, while a room too small costs a whole inflation thrown away, so the first
// guess is generous enough for nearly every stream to inflate in one go.
constexpr std::size_t kFirstGuessFactor = 64;
// Blocks from 32 MB up are mapped afresh by the allocator for every request and their pages met
// anew on every load; below that the allocator reuses the pages of the last large block freed.
// The first guess stays below it unless the stream is so large that eight times its size does not.
constexpr std::size_t kReusedRoom = 32u * 1024u * 1024u - 64u * 1024u;
constexpr std::size_t kLeastFactor = 8;

std::size_t firstRoom(std::size_t streamSize, std::size_t maxBytes) {
    std::size_t guess = std::max(kChunk, streamSize * kFirstGuessFactor);
    if (guess > kReusedRoom) {
        guess = std::max(kReusedRoom, streamSize * kLeastFactor);
    }
    return std::min(maxBytes, guess);
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// Whole-buffer inflation with libdeflate, several times zlib's speed, into the room that
// makeRoom(bytes) gives: the inflated size, or nothing when the stream does not inflate (the
// zlib path then says why). Retried with four times the room while the room was too small and
// below maxBytes.
template <typename MakeRoom>
std::optional<std::size_t> inflateWhole(std::span<const std::uint8_t> stream, std::size_t maxBytes,
                                        MakeRoom makeRoom) {
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor) {
        return std::nullopt;
    }
    std::size_t room = firstRoom(stream.size(), maxBytes);
    while (true) {
        std::uint8_t* const out = makeRoom(room);
        std::size_t consumed = 0;
        std::size_t produced = 0;
        const libdeflate_result result = libdeflate_zlib_decompress_ex(
            decompressor.get(), stream.data(), stream.size(), out, room, &consumed, &produced);
        if (result == LIBDEFLATE_SUCCESS) {
            return produced;
        }
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE || room == maxBytes) {
            return std::nullopt;
        }
        room = room > maxBytes / 4 ? maxBytes : room * 4;
    }
}

// zlib's streaming inflation, which tells a truncated stream from a damaged one.
std::optional<std::vector<std::uint8_t>> inflateStreaming(std::span<const std::uint8_t> stream, std::string& error,
                                                          std::size_t maxBytes) {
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

} // namespace

std::optional<std::vector<std::uint8_t>> Zlib::inflate(std::span<const std::uint8_t> stream,
                                                       std::string& error, std::size_t maxBytes) {
    if (stream.empty()) {
        error = "no data";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    const auto size = inflateWhole(stream, maxBytes, [&](std::size_t room) {
        out.resize(room);
        return out.data();
    });
    if (size) {
        out.resize(*size);
        return out;
    }
    return inflateStreaming(stream, error, maxBytes);
}

std::optional<Zlib::Inflated> Zlib::inflateOnce(std::span<const std::uint8_t> stream, std::string& error,
                                                std::size_t maxBytes) {
    if (stream.empty()) {
        error = "no data";
        return std::nullopt;
    }
    Inflated inflated;
    const auto size = inflateWhole(stream, maxBytes, [&](std::size_t room) {
        inflated.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(room);
        return inflated.bytes.get();
    });
    if (size) {
        inflated.size = *size;
        return inflated;
    }
    if (std::optional<std::vector<std::uint8_t>> streamed = inflateStreaming(stream, error, maxBytes)) {
        inflated.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(streamed->size());
        std::copy(streamed->begin(), streamed->end(), inflated.bytes.get());
        inflated.size = streamed->size();
        return inflated;
    }
    return std::nullopt;
}

} // namespace platform
