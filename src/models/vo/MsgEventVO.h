// One entry of the player's mine event log: a mine taken, an attack on the player's mine beaten
// off or lost, or a mine's yield paid out, with the mine row it names once it is in the log.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class MineBaseVO;

class MsgEventVO {
public:
    // The event kinds the log keeps (EnumEventInfoType).
    static constexpr std::int32_t eventtype_ownmine = 3;
    static constexpr std::int32_t eventtype_mineaward = 4;
    // The event ids the log has texts for (EnumEventInfoID).
    static constexpr std::int32_t eventid_attackmine = 5;
    static constexpr std::int32_t eventid_beattackmine = 6;
    static constexpr std::int32_t eventid_automineaward = 7;
    static constexpr std::int32_t eventid_lostmineaward = 8;
    // Where the power figure stands in params.
    static constexpr std::size_t POWER_PARAM = 4;

    // The value at that place of params, or nothing when the server sent fewer.
    const std::string* param(std::size_t index) const {
        return index < params.size() ? &params[index] : nullptr;
    }

    PlayerId targetdbid = 0;
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string name;
    std::vector<std::string> params;
    std::uint32_t time = 0;
    bool bWin = false;
    std::shared_ptr<const MineBaseVO> mine;
};

} // namespace vexar
