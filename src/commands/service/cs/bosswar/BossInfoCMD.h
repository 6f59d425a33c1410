// The boss state ("4388"), the answer to the login's ask: the wait goes, the current and the next boss
// are built anew, the killer and the killer's award stored, the begin time recomputed for the
// running or next war, and UPDATE_WORD_BOSS_INFO tells the activity panel.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BossInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;
class PilotConfig;
class VexarConfig;

class BossInfoCMD : public MessageCommand<protocol::Channel2U_BossInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BossInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
};

} // namespace vexar
