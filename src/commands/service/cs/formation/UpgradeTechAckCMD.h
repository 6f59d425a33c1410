// The game server's answer to a technology upgrade ("4402"): the player's technology becomes the
// level it names, the technology tab redraws on UPDATE_TECH and the power effect shows a rise.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_UpGradeTech;
}

namespace vexar {

class SelfModel;
class TechConfig;

class UpgradeTechAckCMD : public WaitedAnswerCMD<protocol::Channel2U_UpGradeTech> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_UpGradeTech& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TechConfig> m_techConf;
};

} // namespace vexar
