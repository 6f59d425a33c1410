// What the reset pane does: each mech shown gets its forecast return; a reset asks for
// confirmation (warning first when the mech holds charges), plays the pane's animation and then
// sends the reset of the mech on screen. The client checks nothing else: the server refuses.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/evolution/TabReset.h"

#include <memory>

namespace vexar {

class AdvanceConfig;
class CostConfig;
class SocketService;
class VexarConfig;
class VexarExpConfig;

class TabResetMediator : public WndMediator<TabReset> {
public:
    TabResetMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void forecast(const std::shared_ptr<VexarVO>& mech);
    void confirm(const std::shared_ptr<VexarVO>& mech);
    void send(const std::shared_ptr<VexarVO>& mech);

    std::shared_ptr<AdvanceConfig> m_advanceConf;
    std::shared_ptr<CostConfig> m_costConf;
    std::shared_ptr<VexarConfig> m_vexarConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
