// Applies the server's money push (CHANEL2U_NMID_MONEY) to the player record: UPDATE_MONEY, then
// a toast of each difference. While a fight result is shown and gold is unchanged the push is
// the fight's own gain, which the fight's end applies, so nothing happens.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_UserCoin;
}

namespace vexar {

class FightModel;
class SelfModel;

class MoneyCommand : public MessageCommand<protocol::Channel2U_UserCoin> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UserCoin& coin) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<FightModel> m_fightModel;
};

} // namespace vexar
