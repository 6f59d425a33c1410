// Reads a layout file (UTF-8 JSON, see docs/layout-format.md) into a LayoutDocument. A file that
// is not a layout gives nothing; a symbol with a fault is left out and the rest is kept, so one
// broken symbol costs only the windows that use it. Every fault is reported with the place where
// it was found ("symbol \"btn_blue\": up 1: \"size\" is not a number").
#pragma once

#include "platform/layout/LayoutDocument.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class LayoutReader {
public:
    // A clip longer than this, frames with "duration" included, is refused.
    static constexpr std::size_t kMaxFrames = 100000;
    // Sprites nested inside one another deeper than this in one symbol are refused.
    static constexpr int kMaxDepth = 64;

    // The document, or nothing when the content is no layout; problems receives what was wrong,
    // one line each.
    static std::optional<LayoutDocument> read(std::span<const std::uint8_t> content,
                                              std::vector<std::string>& problems);
};

} // namespace platform
