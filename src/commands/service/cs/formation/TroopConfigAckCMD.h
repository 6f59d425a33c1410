// The game server's main troop after a change ("4242"): entry k of the answer is position k.
// The old members leave, the named pairs take their positions, the fight assets of the old troop
// are freed, and the formation is redrawn; the power effect shows when the troop grew stronger.
// A pair named twice takes only its first position; one that comes over from the help troop
// leaves its help position, and the help troop is redrawn too.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_TroopVexar;
}

namespace platform {
class EventDispatcher;
class LoaderQueue;
} // namespace platform

namespace vexar {

class SelfModel;

class TroopConfigAckCMD : public MessageCommand<protocol::Channel2U_TroopVexar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_TroopVexar& answer) override;

private:
    // True when a pair left the help troop for the main troop.
    bool rebuildMainTroop(const protocol::Channel2U_TroopVexar& answer);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
};

} // namespace vexar
