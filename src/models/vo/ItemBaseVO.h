// One row of the item table: props, materials, gift packs, talent items and fragment items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class CrispVO;

class ItemBaseVO {
public:
    // 3001 to 5000; a fragment item carries its fragment id.
    std::int32_t id = 0;
    std::string name;
    // The bag treats 9 as talent items and 13 as fragments.
    std::int32_t type = 0;
    // From 1 (colour index quality - 1).
    std::int32_t quality = 0;
    // Silver paid when sold.
    std::int32_t sell = 0;
    // The first number in the item's name.
    std::int32_t level = 0;
    // Two values of the item's own, read by the feature that uses it.
    std::int32_t param = 0;
    std::int32_t param2 = 0;
    std::string icon;
    std::string brief;
    std::string tips;
    std::string url;
    // A fragment item's fragment record; the table leaves it empty and the bag links it.
    std::shared_ptr<CrispVO> crisp;
};

} // namespace vexar
