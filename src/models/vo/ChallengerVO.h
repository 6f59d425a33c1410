// One player that the arena offers as an opponent, borrowed from the record pool by the
// challenger list and given back when the list is replaced.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <string>

namespace vexar {

class ChallengerVO {
public:
    // Back to a blank record, as the pool hands it out.
    void clear() { *this = ChallengerVO{}; }

    std::int32_t level = 0;
    std::int32_t rank = 0;
    // A challenge names the challenger by it.
    PlayerId userdbid = 0;
    std::string strsnsid;
    std::int32_t iconID = 0;
    std::string iconUrl;
    std::string name;
    // Kept, shown nowhere.
    std::uint32_t ranktime = 0;
    std::int32_t battlepower = 0;
    std::string guidName;
    std::int32_t guiddbid = 0;
};

} // namespace vexar
