// The guild hall's behaviour: a donation once a day (a second is refused with "Already donated
// today", without a request), sent behind the wait window and held back from a second tap until
// its answer; the close button goes back to the guild home over a fresh city, the return button
// hides the hall. The hall refreshes on UPDATE_GUILDINFO and UPDATE_GUILDEVENT.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/guild/GuildHallWnd.h"

#include <memory>

namespace vexar {

class GuildModel;
class SocketService;

class GuildHallWndMediator : public WndMediator<GuildHallWnd> {
public:
    GuildHallWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refresh();
    void donate(std::int32_t kind);

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SocketService> m_socketServ;
    PaidRequestGate m_gate;
};

} // namespace vexar
