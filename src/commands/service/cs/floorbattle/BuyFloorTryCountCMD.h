// A tower try bought ("4458", Channel2U_BuyFloorTryCount): the tries left and bought today from
// the server, then UPDATE_FLOORDATA; a refusal shows its error.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BuyFloorTryCount;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;

class BuyFloorTryCountCMD : public MessageCommand<protocol::Channel2U_BuyFloorTryCount> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyFloorTryCount& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
