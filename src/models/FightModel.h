// The fight being shown. While its result record is set, the end of the fight applies the
// fight's gains to the player, so the money and player-data pushes hold back what it will add.
// NOTE: holds only the result record so far; the fight playback adds the rest.
#pragma once

#include "platform/container/Bean.h"

#include <memory>

namespace vexar {

class FightResultVO;

class FightModel : public platform::Bean {
public:
    // Set when a fight's answer arrives, cleared when the city or the campaign screen opens.
    std::shared_ptr<FightResultVO> fightResult;
};

} // namespace vexar
