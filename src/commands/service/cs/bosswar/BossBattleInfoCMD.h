// The damage ranking ("4393"): the war's flags, the killer, the boss's full health, the count, the
// player's own damage, the next boss and the rows, then UPDATE_BATTLE_INFO. No wait to remove.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BossBattleInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;
class PilotConfig;
class VexarConfig;

class BossBattleInfoCMD : public MessageCommand<protocol::Channel2U_BossBattleInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BossBattleInfo& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
};

} // namespace vexar
