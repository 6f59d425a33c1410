// A count of the changes to what display trees show: a node's placement, look or children, a
// text field's text or style, a picture page coming or going. Whoever draws remembers the count
// of its last picture and draws again only once it has moved. One count serves every tree of
// the process, as they are all changed and drawn on the one thread; a change to a tree nobody
// draws only costs one picture more.
#pragma once

#include <cstdint>

namespace platform {

class DisplayRevision {
public:
    static std::uint64_t current() { return s_count; }
    static void advance() { ++s_count; }

private:
    static inline std::uint64_t s_count = 0;
};

} // namespace platform
