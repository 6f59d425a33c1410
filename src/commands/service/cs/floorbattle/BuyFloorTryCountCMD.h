// A tower try bought ("4458", Channel2U_BuyFloorTryCount): the tries left and bought today from
// the server, then UPDATE_FLOORDATA; a refusal shows its error.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_BuyFloorTryCount;
}

namespace vexar {

class BattleModel;

class BuyFloorTryCountCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyFloorTryCount> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyFloorTryCount& answer) override;

    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
