// A count of the changes that may show in every display tree at once: a picture page going, the
// text measurer replaced. Whoever draws remembers the count of its last picture, next to the
// count each drawn tree keeps of its own changes (DisplayObject::treeRevision), and draws again
// only once one of them has moved.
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
