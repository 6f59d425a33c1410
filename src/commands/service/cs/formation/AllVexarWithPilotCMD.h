// The player's mech-and-pilot pairs ("4109", Channel2U_AllVexar), pushed after the owned mechs in
// one or more parts. The first part of a series empties both troops; every part places its
// positioned pairs into their troop at once and collects them all; the last part (bfinished above
// 0) puts the collected pairs in place of the pair list and sorts the lists. Each part raises
// UPDATE_SELFINFO and UPDATE_FORMATION. A new login drops a half-received series.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllVexar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class PilotConfig;
class SelfModel;

class AllVexarWithPilotCMD : public MessageCommand<protocol::Channel2U_AllVexar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllVexar& part) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
};

} // namespace vexar
