// What the smelting pane does: a smelt is confirmed first when a source is of grade S or SS,
// then plays the pane's animation and sends the sources as they stand at its end. While the
// pane shows, each second regains the uses due and redraws the countdown, a smelt answer redraws
// the sources and the uses, and a change of the equipment lists redraws the sources.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/evolution/TabSmelt.h"

#include <memory>

namespace vexar {

class PingModel;
class SelfModel;
class SocketService;

class TabSmeltMediator : public WndMediator<TabSmelt> {
public:
    TabSmeltMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void confirm(const TabSmelt::Sources& sources);
    void send();
    void tick();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
