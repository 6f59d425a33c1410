// One zone of the server list, shown to the player as a server, with its login servers. Held by
// LoginModel and shared with the server selection; the login sequence connects to one of its
// login servers.
#pragma once

#include "login/LoginServerVO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexar {

class ZoneVO {
public:
    // The zone the store review logs in to.
    static constexpr std::int32_t AUDIT_ZONE_ID = 999;

    std::int32_t id = 0;
    std::string name;
    // Shown as a new server rather than a full one.
    bool bRecommend = false;
    // The end of the zone's new-server activities, a date with its parts separated by "-",
    // handed on as it stands.
    std::string overTime;
    // Seconds since 1970 UTC from which the zone is listed; NaN (a value the list did not give
    // as a number) is never reached.
    double openTime = 0;
    // In the order of the server list.
    std::vector<LoginServerVO> vecLS;
    // The account type the zone is for; empty for the common zones.
    std::string type;
};

} // namespace vexar
