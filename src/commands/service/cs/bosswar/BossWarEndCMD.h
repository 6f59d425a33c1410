// The end of the boss war ("4406"): the war closes, its award becomes claimable, the killer, the
// next boss and the final ranking are kept, the next war's begin time computed; WAR_END, then the
// kill award waiting for it in the gift viewer, then UPDATE_WORD_BOSS_INFO.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BossWarEnd;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;
class PilotConfig;
class VexarConfig;

class BossWarEndCMD : public MessageCommand<protocol::Channel2U_BossWarEnd> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BossWarEnd& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
};

} // namespace vexar
