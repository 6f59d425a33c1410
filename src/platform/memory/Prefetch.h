// Asking the memory for data ahead of its use. A frame that walks objects scattered on the heap
// (every tween and playing clip, the nodes they move) would otherwise wait for each line in its
// turn; a prefetch lets the next object's lines arrive while the current one runs. Only a hint:
// any address, null or freed, is allowed, and nothing is read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The cache line of the machines the client runs on. The objects a frame walks are aligned to it,
// so their first fields share as few lines as they can.
inline constexpr std::size_t kCacheLine = 64;

inline void prefetchLines(const void* address, std::size_t lines = 1) {
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t line = 0; line < lines; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine));
    }
}

} // namespace platform
