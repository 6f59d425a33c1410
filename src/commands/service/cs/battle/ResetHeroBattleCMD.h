// The count purchase's answer ("4260", Channel2U_ResetHeroBattle). Bought: the stage's fights
// today start again from 0, one more purchase is counted, and the campaign windows refresh.
// Refused: the error-code alert. A stage the campaign does not hold is logged and nothing changes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_ResetHeroBattle;
}

namespace vexar {

class BattleModel;

class ResetHeroBattleCMD : public MessageCommand<protocol::Channel2U_ResetHeroBattle> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ResetHeroBattle& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
