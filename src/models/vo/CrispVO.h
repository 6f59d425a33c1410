// A mech fragment, one row of the fragment table; enough of them compose into a mech. A copy
// stands for fragments given as a reward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class VexarBaseVO;

class CrispVO {
public:
    std::uint32_t id = 0;
    // The mech the fragments compose into; belongs to the mech table.
    std::shared_ptr<VexarBaseVO> vexar;
    std::string name;
    std::int32_t quality = 0;
    // Fragments needed to compose the mech.
    std::int32_t needNum = 0;
    // How many, when the record stands for a reward.
    std::int32_t count = 0;
};

} // namespace vexar
