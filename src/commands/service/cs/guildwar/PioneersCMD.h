// The pioneer duels ("4508"): both guilds' pioneers (at most three each, by slot) with their
// troops (a mech at a position outside 1 to 9 is left out), the duels of the slots where both
// guilds have a pioneer, as fight steps against the two pioneers' troops, and each duel's winning
// guild. The own pioneers' ids become the guild's pioneer list; GUILD_WAR_UPDATE_PIONEERS follows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_Pioneers;
class msgFightFrame;
class msgPioneerFight;
class msgPioneerInfo;
} // namespace protocol

namespace platform {
class EventDispatcher;
}

namespace vexar {

class FightInfoVO;
class GuildMemberVO;
class GuildWarModel;
class PilotBattleShowConfig;
class PilotConfig;
class PioneerFightVO;
class VexarConfig;

class PioneersCMD : public MessageCommand<protocol::Channel2U_Pioneers> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_Pioneers& push) override;

private:
    std::shared_ptr<GuildMemberVO> makePioneer(const protocol::msgPioneerInfo& record) const;
    std::shared_ptr<PioneerFightVO> makeDuel(const protocol::msgPioneerFight& record, const GuildMemberVO& own,
                                             const GuildMemberVO& enemy) const;
    static std::shared_ptr<FightInfoVO> makeStep(const protocol::msgFightFrame& frame, const GuildMemberVO& own,
                                                 const GuildMemberVO& enemy, bool ownAttacks);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<PilotBattleShowConfig> m_battleShowConfig;
};

} // namespace vexar
