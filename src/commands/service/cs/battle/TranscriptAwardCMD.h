// What a campaign fight has earned ("4116", Channel2U_BattleAward): while a fight result is held,
// its experience, wisdom, stars, silver and dropped items go into it (the end of the fight adds
// them to the player), both sides' powers become 0, and an award for the stage being fought
// marks it passed with its best stars. The guide arrow leaves the screen on every award.
#pragma once

#include "commands/fight/FightAwardEntries.h"
#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_BattleAward;
} // namespace protocol

namespace platform {
class EventDispatcher;
class MovieClip;
}

namespace vexar {

class BattleModel;
class FightModel;
class SelfModel;

class TranscriptAwardCMD : public MessageCommand<protocol::Channel2U_BattleAward> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BattleAward& award) override;

    // The ids a campaign award gives: mechs to 1000, equipment 2001 to 3000, items 3001 to 4000,
    // fragments 6001 to 6999.
    static constexpr FightAwardEntries::Ranges AWARD_RANGES = {1000, 2001, 3000, 3001, 4000, 6001, 6999};

private:
    void passStage(const protocol::Channel2U_BattleAward& award);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
    FightAwardEntries m_entries;
    std::shared_ptr<platform::MovieClip> m_arrow;
};

} // namespace vexar
