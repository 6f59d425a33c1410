// The guild home's behaviour: each building opens its window, the menu its dialogs, a level-up
// button asks to confirm the raise, the return button gives the chat back to the city and hides
// the home. The home refreshes on UPDATE_GUILDINFO, UPDATE_HAS_GUILD and UPDATE_MONEY while it
// is bound.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildWnd.h"

#include <memory>

namespace vexar {

class GuildModel;
class SelfModel;

class GuildWndMediator : public WndMediator<GuildWnd> {
public:
    GuildWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refresh();
    void confirmUpgrade(std::int32_t type);

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
