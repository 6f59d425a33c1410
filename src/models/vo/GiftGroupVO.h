// A bundle of rewards shown together: a gift pack, an award kind, an activity row. Shown by the
// gift viewer window and the activity panels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class GiftItemVO;

class GiftGroupVO {
public:
    // The bundle's id in its table.
    std::int32_t id = 0;
    // The VIP level needed to take the bundle; set only for VIP gift packs.
    std::int32_t need = 0;
    // Line breaks already applied.
    std::string info;
    // In the order they were added.
    std::vector<std::shared_ptr<GiftItemVO>> vecGift;
};

} // namespace vexar
