// The game server's answer to a technology upgrade ("4402"): the player's technology becomes the
// level it names, the technology tab redraws on UPDATE_TECH and the power effect shows a rise.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_UpGradeTech;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class TechConfig;

class UpgradeTechAckCMD : public MessageCommand<protocol::Channel2U_UpGradeTech> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpGradeTech& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TechConfig> m_techConf;
};

} // namespace vexar
