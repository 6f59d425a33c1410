// One reward row of the gift codes ("cdkeyitemconf"): what a code that names the row gives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class GiftItemVO;

class CDKeyItemVO {
public:
    // The nawarditemid of the server's answer.
    std::int32_t id = 0;
    std::int32_t gold = 0;
    std::int32_t silver = 0;
    // Mechs, pilots, equipment and items in table order, each with its count.
    std::vector<std::shared_ptr<GiftItemVO>> vecItem;
    // Kept from the table; no window shows them.
    std::string txt;
    std::string url;
};

} // namespace vexar
