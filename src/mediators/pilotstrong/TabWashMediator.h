// What the wash pane does: it shows the player's money, the wash cap and prices and the VIP
// marks of the modes, and turns its buttons into wash requests. A middle or high wash below the
// VIP level its mode needs is refused with "VIP Level too low"; keeping and taking never are.
// The help buttons explain their attribute in the message box.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/pilotstrong/TabWash.h"

#include <memory>

namespace vexar {

class CostConfig;
class SelfModel;
class VipConfig;

class TabWashMediator : public WndMediator<TabWash> {
public:
    TabWashMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void send(const WashOperVO& operation);
    bool vipAllows(const WashOperVO& operation) const;
    void showPlayer();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<VipConfig> m_vipConfig;
};

} // namespace vexar
