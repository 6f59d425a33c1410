// The player ids of a repeated id field of a message, as the records keep them, in its order.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstddef>
#include <vector>

namespace vexar {

template <typename WireIds>
std::vector<PlayerId> playerIdsOf(const WireIds& wire) {
    std::vector<PlayerId> ids;
    ids.reserve(static_cast<std::size_t>(wire.size()));
    for (const auto id : wire) {
        ids.push_back(playerIdOf(id));
    }
    return ids;
}

} // namespace vexar
