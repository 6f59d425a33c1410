// One sample of a soak run: when it was taken, what the process held then, and how far the
// client had come.
#pragma once

#include <cstdint>

namespace vexar::soak {

struct SoakSample {
    // Since the soak began, on the wall clock and on the client's clock.
    double wallSeconds = 0;
    double clientSeconds = 0;
    std::int64_t residentKiB = 0;
    std::int32_t openDescriptors = 0;
    // Messages from the servers the client has decoded and handled.
    std::uint64_t frames = 0;
    // Pings the client has sent to the game server.
    std::uint64_t pings = 0;
    // Forced disconnects the client has been sent, and the times it has entered the game.
    std::uint32_t forcedDisconnects = 0;
    std::uint32_t gameEntries = 0;
};

} // namespace vexar::soak
