// What a won floor has earned ("4450", Channel2U_AutoBattleAward under the tower's id): while a
// fight result is held, its experience, wisdom and silver and the dropped rewards go into it, both
// sides' powers become 0, and UPDATE_FIGHTRESULT tells the victory window.
#pragma once

#include "commands/fight/FightAwardEntries.h"
#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AutoBattleAward;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class FightModel;
class SelfModel;

class FloorAwardCMD : public MessageCommand<protocol::Channel2U_AutoBattleAward> {
public:
    // The ids a floor gives: mechs to 1000, equipment 2001 to 3000, items 3001 to 4000, fragments
    // 6001 to 6999; pilots never.
    static constexpr FightAwardEntries::Ranges AWARD_RANGES = {1000, 2001, 3000, 3001, 4000, 6001, 6999};

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AutoBattleAward& award) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    FightAwardEntries m_entries;
};

} // namespace vexar
