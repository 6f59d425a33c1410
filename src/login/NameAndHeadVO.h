// A new role's choice in character creation: the pilot whose portrait becomes its head and the
// name as typed. The data of the creation window's start click and of the naming request
// (U2CHANEL_NMID_SetNameAndHead).
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class NameAndHeadVO {
public:
    std::int32_t head = 0;
    std::string name;
};

} // namespace vexar
