// The player's pilots ("4107", Channel2U_AllPilot), pushed after the game-server login in one or
// more parts. The parts are collected; the last one (bfinished above 0) puts them in place of
// the pilot list as a whole and sorts it. It raises nothing: the windows see the new roster with
// the next UPDATE_PILOT_LIST. A new login drops a partly collected roster.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllPilot;
}

namespace vexar {

class PilotConfig;
class SelfModel;
class TalentConfig;

class AllPilotCMD : public MessageCommand<protocol::Channel2U_AllPilot> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllPilot& part) override;

    // Whether the parts of a roster are being collected.
    static bool isCollecting();

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
    std::shared_ptr<TalentConfig> m_talentConf;
};

} // namespace vexar
