// A mine on the mine map: its table row, its server id, its holder and the end times of its
// double-output windows, with the yield rules that the detail window shows: the hourly yield, the
// amount gathered or to be taken, and how long the holder has had it.
#pragma once

#include "models/vo/MineBaseVO.h"
#include "models/vo/PlayerId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexar {

class MineVO : public MineBaseVO {
public:
    // A double-output window is the two hours before its end time.
    static constexpr std::int64_t DOUBLE_SECONDS = 7200;
    // Another player's mine gives up a fifth of what it gathered.
    static constexpr double ROB_SHARE = 0.2;

    explicit MineVO(const MineBaseVO* row = nullptr) { clone(row); }

    // The double flag for the end times at that server time: false without end times or from the
    // last one on.
    static bool doubleAt(const std::vector<std::int32_t>& endTimes, double now);
    // Clears bDouble once the last end time is reached; true when it did.
    bool expireDouble(double now);

    // The product per hour for a viewer of that level, doubled while bDouble is set.
    std::int64_t hourlyYield(std::int32_t viewerLevel) const;
    // Whole seconds since the holder took the mine.
    std::int64_t heldSeconds(double now) const;
    // The held minutes, those inside a double-output window counted twice.
    std::int64_t countedMinutes(double now) const;
    // What the viewer sees: 0 for an NPC mine, the whole yield of the player's own, a fifth of
    // another player's.
    std::int64_t amount(double now, std::int32_t viewerLevel) const;

    std::uint32_t dbID = 0;
    PlayerId ownerDBID = 0;
    std::string ownerName;
    std::string guidName;
    std::int32_t level = 0;
    double ownerTime = 0;
    std::vector<std::int32_t> arrDBEndTime;
    bool bDouble = false;
    bool bSelf = false;
};

} // namespace vexar
