// What the technology pane does: it shows the next level and the player whenever it shows and
// when the technology changes, moves the tutorial on at its technology step, and sends the
// upgrade request itself ("4401", no body) once the level, silver and stars allow it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/formation/TabTech.h"

#include <memory>

namespace vexar {

class SelfModel;
class SocketService;
class TechConfig;

class TabTechMediator : public WndMediator<TabTech> {
public:
    // The player level from which the technology can be raised.
    static constexpr std::int32_t TECH_LEVEL = 9;

    TabTechMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void redraw();
    void upgrade();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TechConfig> m_techConf;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
