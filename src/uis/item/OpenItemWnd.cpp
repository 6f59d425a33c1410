#include "uis/item/OpenItemWnd.h"

#include <algorithm>

namespace vexar {

OpenItemWnd::OpenItemWnd() : ItemCountWnd("spr_open_item", TextKey::OPEN_ITEM) {}

std::int32_t OpenItemWnd::clamped(std::int32_t count) const {
    return std::min(std::min(std::max(count, 1), MAX_PER_REQUEST), m_maxCount);
}

} // namespace vexar
