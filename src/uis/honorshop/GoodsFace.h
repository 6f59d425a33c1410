// How the honour shop shows what an entry gives, whatever its kind: the name, the quality that
// colours it and picks its frames, the picture with its loader name, and for equipment the type.
// The shop's cards and its exchange confirmation read it.
#pragma once

#include "models/vo/HonorShopBaseVO.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexar {

struct GoodsFace {
    // Empty goods: no name, no picture, quality 0.
    static GoodsFace of(const HonorShopGoods& goods);

    // The text colour of the quality, or nothing for a quality outside 1 to 5.
    std::optional<std::uint32_t> colour() const;
    // The frame of the quality clips (quality - 1), or nothing outside 1 to 5.
    std::optional<std::int32_t> qualityFrame() const;
    // The name, escaped, in a font tag of its quality's colour ("<font color='#0099ff'>...");
    // only escaped for a quality outside 1 to 5.
    std::string colouredName() const;

    std::string name;
    std::int64_t quality = 0;
    std::string url;
    std::string loaderName;
    // The equipment type (0 to 4 in a sound table); nothing for the other kinds.
    std::optional<std::int32_t> equipType = std::nullopt;
    // A fragment's picture is its mech's with the fragment mark.
    bool crisp = false;
};

} // namespace vexar
