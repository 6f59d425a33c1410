// A handle to a picture the renderer draws: which atlas page (id), where in it (region, in the
// page's pixels) and the size it shows at. Layouts and the texture store make them; display
// objects only carry them.
#pragma once

#include "platform/display/Rect.h"

#include <cstdint>

namespace platform {

struct Texture {
    std::uint32_t id = 0;
    double width = 0.0;
    double height = 0.0;
    Rect region;

    // A texture covering a whole page of the given size.
    static Texture whole(std::uint32_t id, double width, double height) {
        return {id, width, height, {0.0, 0.0, width, height}};
    }

    friend bool operator==(const Texture&, const Texture&) = default;
};

} // namespace platform
