// The kill award ("4469"), to the killer alone: kept until the war's end shows it (a later one
// replaces one not shown yet); a boss fight's result shows its prestige and silver. No balance
// changes here.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_BossDownAward;
}

namespace vexar {

class BossWarModel;
class CrispConfig;
class EquipConfig;
class FightModel;
class GiftItemVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class BossDownAwardCMD : public MessageCommand<protocol::Channel2U_BossDownAward> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BossDownAward& answer) override;

private:
    std::shared_ptr<GiftItemVO> giftOf(std::int32_t id, std::int32_t count) const;

    std::shared_ptr<BossWarModel> m_bossWarModel;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
};

} // namespace vexar
