// The answer to seating a pilot ("4125", Channel2U_ComposeVexar), which also announces the pairs
// of new mechs after an egg opening: the pair named is updated in place (or added), given its
// mech, its pilot (the default pilot for none) and full HP; the mech list is re-sorted once the
// answers a batch announced have all come. A refused answer changes nothing and shows the error.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_ComposeVexar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class PilotConfig;
class SelfModel;

class ComposeVexarAckCMD : public MessageCommand<protocol::Channel2U_ComposeVexar> {
public:
    // The compose answers still to come in a batch; the egg opening sets it before it opens
    // eggs. Cleared at a new login.
    static std::int32_t& s_count();

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ComposeVexar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
};

} // namespace vexar
