// The game server's main troop after a change ("4242"): entry k of the answer is position k.
// The old members leave, the named pairs take their positions, the fight assets of the old troop
// are freed, and the formation is redrawn; the power effect shows when the troop grew stronger.
// A pair named twice takes only its first position; one that comes over from the help troop
// leaves its help position, and the help troop is redrawn too.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_TroopVexar;
}

namespace platform {
class LoaderQueue;
} // namespace platform

namespace vexar {

class SelfModel;

class TroopConfigAckCMD : public WaitedAnswerCMD<protocol::Channel2U_TroopVexar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_TroopVexar& answer) override;

    // True when a pair left the help troop for the main troop.
    bool rebuildMainTroop(const protocol::Channel2U_TroopVexar& answer);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
