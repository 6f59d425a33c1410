// Binds the event log's tab to the model's log when the whole log arrives (UPDATE_GUILDEVENT).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/TabGuildEvent.h"

#include <memory>

namespace vexar {

class GuildModel;

class TabGuildEventMediator : public WndMediator<TabGuildEvent> {
protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
