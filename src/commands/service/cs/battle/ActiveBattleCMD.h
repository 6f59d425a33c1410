// Stages that have just opened ("4212", Channel2U_ActiveBattle): each becomes a new active stage
// of the campaign, the families are rebuilt and ACTIVE_BATTLE tells the campaign windows, one
// stage after the other in the order the server lists them.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_ActiveBattle;
}

namespace vexar {

class BattleConfig;
class BattleModel;

class ActiveBattleCMD : public MessageCommand<protocol::Channel2U_ActiveBattle> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ActiveBattle& opened) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<BattleConfig> m_battleConf;
};

} // namespace vexar
