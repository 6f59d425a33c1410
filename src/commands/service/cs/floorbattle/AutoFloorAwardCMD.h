// The auto-climb's award ("4452", Channel2U_AutoFloorAward): a refusal shows its error; otherwise
// no award waits any more, and a non-empty award is shown in the gift viewer (experience, wisdom,
// silver, then each reward found in its table) before UPDATE_FLOORDATA.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AutoFloorAward;
class msgFallItem;
}

namespace vexar {

class BattleModel;
class CrispConfig;
class EquipConfig;
class GiftGroupVO;
class GiftItemVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class AutoFloorAwardCMD : public WaitedAnswerCMD<protocol::Channel2U_AutoFloorAward> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AutoFloorAward& award) override;
    std::shared_ptr<GiftGroupVO> giftsOf(const protocol::Channel2U_AutoFloorAward& award) const;
    // The reward of a dropped item by its id, or null when its table lacks it.
    std::shared_ptr<GiftItemVO> giftOf(const protocol::msgFallItem& item) const;

    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
};

} // namespace vexar
