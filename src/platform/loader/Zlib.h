// Inflates zlib streams (RFC 1950), the packing of the loader configuration, the tables and the
// resource lists. Damaged or truncated input gives nothing instead of partial data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Zlib {
public:
    // Larger results are refused, so a hostile stream cannot exhaust memory.
    static constexpr std::size_t kMaxInflatedBytes = 256u * 1024u * 1024u;

    // The inflated bytes, or nothing with the reason in error. Bytes after the end of the
    // stream are ignored.
    static std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> stream,
                                                            std::string& error,
                                                            std::size_t maxBytes = kMaxInflatedBytes);

    // The same in a buffer that is not cleared before it is filled, for a reader that takes the
    // bytes once and at once (the tables).
    struct Inflated {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size = 0;
    };
    static std::optional<Inflated> inflateOnce(std::span<const std::uint8_t> stream, std::string& error,
                                               std::size_t maxBytes = kMaxInflatedBytes);
};

} // namespace platform
