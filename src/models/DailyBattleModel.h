// The player's two daily-battle counters, one per kind, empty until the server's first counter
// push; the records are created once and updated in place. NOTE: holds only the counters so
// far; the daily battles add their table.
#pragma once

#include "platform/container/Bean.h"

#include <array>
#include <cstddef>
#include <memory>

namespace vexar {

class DailyBattleDataVO;

class DailyBattleModel : public platform::Bean {
public:
    static constexpr std::size_t KIND_COUNT = 2;

    std::array<std::shared_ptr<DailyBattleDataVO>, KIND_COUNT> dailyBattleData{};
};

} // namespace vexar
