// A player's id as every record keeps it: the server's 32-bit database id, unsigned, as the
// player record's dbID is. Most messages carry it as sint32 and a few as uint32; playerIdOf and
// wirePlayerId are where a message's id and a record's meet, so the two forms name one player.
#pragma once

#include <cstdint>

namespace vexar {

using PlayerId = std::uint32_t;

constexpr PlayerId playerIdOf(std::int32_t wire) {
    return static_cast<PlayerId>(wire);
}

constexpr PlayerId playerIdOf(std::uint32_t wire) {
    return wire;
}

// The id as the sint32 fields of the requests carry it.
constexpr std::int32_t wirePlayerId(PlayerId id) {
    return static_cast<std::int32_t>(id);
}

} // namespace vexar
