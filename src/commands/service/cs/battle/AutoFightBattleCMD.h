// The sweep's answer ("4187", Channel2U_AutoFightBattle). The sweep list is emptied whatever the
// result. Accepted: the stage starts a sweep series of ncount rounds, counts them among today's
// fights and becomes the only stage of the sweep list; the sweep result window opens and the
// campaign windows refresh. Refused: the error-code alert. A stage the campaign does not hold is
// logged and nothing further happens.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_AutoFightBattle;
}

namespace vexar {

class BattleModel;

class AutoFightBattleCMD : public MessageCommand<protocol::Channel2U_AutoFightBattle> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AutoFightBattle& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
