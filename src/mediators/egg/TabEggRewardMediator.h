// What the reward tab does: it shows the board whenever it is shown and on every UPDATE_EGGREWARD,
// and sends a claim ("4440", no body) only for the row that holds the player's own id; any other
// row, or an empty one, is refused with "Currently not qualified to claim any award".
#pragma once

#include "mediators/WndMediator.h"
#include "uis/egg/TabEggReward.h"

#include <memory>

namespace vexar {

class EggModel;
class SelfModel;
class SocketService;

class TabEggRewardMediator : public WndMediator<TabEggReward> {
public:
    TabEggRewardMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void refresh();
    void claim(const std::string& buttonName);

    std::shared_ptr<EggModel> m_eggModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
