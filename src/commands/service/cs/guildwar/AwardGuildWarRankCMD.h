// The answer to a war award claim ("4359", Channel2U_AwardGuildWar): the award leaves the
// player's claimable list (its first occurrence), UPDATE_GUILDWARAWARD refreshes the award tab,
// and the award's group, when the battle table has one, shows in the gift viewer. Without a
// membership (the player was dismissed meanwhile) there is no list, and nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AwardGuildWar;
}

namespace vexar {

class GuildBattleConfig;
class GuildModel;

class AwardGuildWarRankCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardGuildWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AwardGuildWar& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildBattleConfig> m_battleConfig;
};

} // namespace vexar
