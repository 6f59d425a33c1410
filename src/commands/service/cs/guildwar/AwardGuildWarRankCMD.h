// The answer to a war award claim ("4359", Channel2U_AwardGuildWar): the award leaves the
// player's claimable list (its first occurrence), UPDATE_GUILDWARAWARD refreshes the award tab,
// and the award's group, when the battle table has one, shows in the gift viewer. Without a
// membership (the player was dismissed meanwhile) there is no list, and nothing changes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AwardGuildWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildBattleConfig;
class GuildModel;

class AwardGuildWarRankCMD : public MessageCommand<protocol::Channel2U_AwardGuildWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AwardGuildWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildBattleConfig> m_battleConfig;
};

} // namespace vexar
