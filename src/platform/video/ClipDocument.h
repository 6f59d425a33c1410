// What a clip document (docs/intro-clip.md) says besides its layout symbols: the symbol of the
// root clip and the design size the player fits into its box.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct ClipDocument {
    std::string clip;
    double width = 0;
    double height = 0;

    // Nothing, with a logged warning, for bytes that are no clip document.
    static std::optional<ClipDocument> read(std::span<const std::uint8_t> bytes);
};

} // namespace platform
