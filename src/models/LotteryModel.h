// The lottery's model: the player's lottery record, which the studio shows and its levy answer
// updates. Quitting to the login screen forgets it.
#pragma once

#include "models/vo/LotteryVO.h"
#include "platform/container/Bean.h"

namespace vexar {

class LotteryModel : public platform::Bean {
public:
    LotteryVO lotteryvo;

    void quitGame() { lotteryvo = {}; }
};

} // namespace vexar
