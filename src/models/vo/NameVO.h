// One row of the name table: the three parts a generated name for a new role takes from three
// rows, in the client's language.
#pragma once

#include <string>

namespace vexar {

class NameVO {
public:
    std::string pos1;
    std::string pos2;
    std::string pos3;
};

} // namespace vexar
