// The box-opening dialog: how many boxes to open in one request, from 1 to the most the bag
// allows and never more than 50. Its confirm raises CLICK_OK with the box's id and the count;
// OpenItemWndMediator asks the server. Cached as "OpenItemWnd".
#pragma once

#include "uis/item/ItemCountWnd.h"

namespace vexar {

class OpenItemWnd : public ItemCountWnd {
public:
    // The most boxes one request opens.
    static constexpr std::int32_t MAX_PER_REQUEST = 50;

    OpenItemWnd();

protected:
    // At least 1, then at most 50, then at most the maximum.
    std::int32_t clamped(std::int32_t count) const override;
};

} // namespace vexar
