// One role of the account as the role window shows it: the login server's record with the
// name of its zone and the picture of its head. Built by the role-list answer, handed to the
// role window with SHOW_ROLES and back with the role choice ("4612").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class RoleVO {
public:
    // The payload of SHOW_ROLES.
    using List = std::vector<std::shared_ptr<RoleVO>>;

    // Sent back to choose the role.
    std::int32_t nroledbid = 0;
    std::string strname;
    std::int32_t nlevel = 0;
    // The pilot whose picture is the role's head.
    std::int32_t nheadid = 0;
    // The zone the role lives in.
    std::int32_t nserverid = 0;
    // The name of the shown zone of nserverid; empty when no shown zone has that id.
    std::string servername;
    // The picture path of the head's pilot; empty when the pilot table has no such pilot.
    std::string iconurl;
};

} // namespace vexar
