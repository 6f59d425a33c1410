// The guild management request the guild windows raise (the request id's data): the guild acted
// on, the management type, the player acted on and the texts the type takes. ManageGuildReqCMD
// builds the message from it; nothing keeps or logs it, since it may carry the guild password.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexar {

struct ManageGuildParam {
    // The management types.
    static constexpr std::int32_t ACCEPT = 0;
    static constexpr std::int32_t KICK = 1;
    static constexpr std::int32_t PROMOTE = 2;
    static constexpr std::int32_t DEMOTE = 3;
    static constexpr std::int32_t TRANSFER = 4;
    static constexpr std::int32_t DENY = 5;
    static constexpr std::int32_t DISMISS = 6;
    static constexpr std::int32_t DECLARATION = 7;
    static constexpr std::int32_t PASSWORD = 8;

    std::int32_t guilddbid = 0;
    std::int32_t type = 0;
    // Absent for the declaration: sent as 0.
    std::optional<PlayerId> userdbid = std::nullopt;
    // The declaration (7) or the old password (8).
    std::string ad = {};
    // The guild password (4, 6) or the new password (8).
    std::string pwd = {};
};

} // namespace vexar
