// The player's campaign: the stages reached, by stage type. The day change resets their daily
// counts. NOTE: holds only the stage lists so far; the campaign adds families, the tower and
// the rest.
#pragma once

#include "platform/container/Bean.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexar {

class BattleVO;

class BattleModel : public platform::Bean {
public:
    using BattleList = std::vector<std::shared_ptr<BattleVO>>;

    // Stage types: normal, elite, legend.
    static constexpr std::int32_t TYPE_NORMAL = 1;
    static constexpr std::int32_t TYPE_ELITE = 2;
    static constexpr std::int32_t TYPE_LEGEND = 3;

    // The daily reset: every reached stage's fights today and extra challenges bought today
    // become 0.
    void resetAllBattle();

    // The three type lists exist from construction on.
    std::map<std::int32_t, BattleList> dictBattleInfo{{TYPE_NORMAL, {}}, {TYPE_ELITE, {}}, {TYPE_LEGEND, {}}};
};

} // namespace vexar
