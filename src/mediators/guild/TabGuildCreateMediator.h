// The creation tab's behaviour: it shows the founding price, checks the typed name (not empty,
// the language's characters only, no banned word) and sends the founding behind the wait window,
// taking no second tap before its answer; a refused name shows "Includes illegal characters".
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/guild/TabGuildCreate.h"

#include <memory>
#include <string>

namespace vexar {

class CostConfig;
class SocketService;
class WordFilterConfig;

class TabGuildCreateMediator : public WndMediator<TabGuildCreate> {
public:
    TabGuildCreateMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onRegister() override;

private:
    void create(const std::string& name);

    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<WordFilterConfig> m_wordFilter;
    std::shared_ptr<SocketService> m_socketServ;
    PaidRequestGate m_gate;
};

} // namespace vexar
