// What a campaign fight has earned ("4116", Channel2U_BattleAward): while a fight result is held,
// its experience, wisdom, stars, silver and dropped items go into it (the end of the fight adds
// them to the player), both sides' powers become 0, and an award for the stage being fought
// marks it passed with its best stars. The guide arrow leaves the screen on every award.
#pragma once

#include "services/MessageCommand.h"

#include <memory>
#include <optional>

namespace protocol {
class Channel2U_BattleAward;
class msgFallItem;
} // namespace protocol

namespace platform {
class MovieClip;
}

namespace vexar {

class BattleModel;
class CrispConfig;
class EquipConfig;
class FightModel;
class ItemConfig;
class SelfModel;
class VexarConfig;
struct FightAwardEntry;

class TranscriptAwardCMD : public MessageCommand<protocol::Channel2U_BattleAward> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BattleAward& award) override;

    // The award entry of a dropped item, or none for an id of no known kind or without its row.
    std::optional<FightAwardEntry> awardEntry(const protocol::msgFallItem& item) const;

private:
    void passStage(const protocol::Channel2U_BattleAward& award);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
    std::shared_ptr<platform::MovieClip> m_arrow;
};

} // namespace vexar
