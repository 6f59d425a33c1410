// A pilot the player has just gained ("4201", Channel2U_AddPilot): appended to the pilot list,
// which is sorted again, then UPDATE_PILOT_LIST. The new pilot has no pending wash and no fire
// lock, whatever the record carries. Before any roster it starts the list.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_AddPilot;
}

namespace vexar {

class PilotConfig;
class SelfModel;
class TalentConfig;

class AddPilotCMD : public MessageCommand<protocol::Channel2U_AddPilot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AddPilot& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
    std::shared_ptr<TalentConfig> m_talentConf;
};

} // namespace vexar
