#include "commands/service/cs/bosswar/BossDownAwardCMD.h"

#include "commands/service/cs/bosswar/BossRecords.h"
#include "configs/BoundedRewards.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumFightType.h"
#include "enums/EnumGiftType.h"
#include "models/BossWarModel.h"
#include "models/FightModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemIdRange.h"
#include "platform/container/Injector.h"
#include "protocol/bosswar.pb.h"

namespace vexar {
void BossDownAwardCMD::inject(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
    injector.inject(m_fightModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
    injector.inject(m_crispConfig);
}

// A drop whose id its table lacks is left out.
std::shared_ptr<GiftItemVO> BossDownAwardCMD::giftOf(std::int32_t id, std::int32_t count) const {
    return BoundedRewards::commonDrop({*m_vexarConfig, *m_pilotConfig, *m_equipConfig, *m_itemConfig, m_crispConfig.get()},
                                      id, count);
}

void BossDownAwardCMD::execute(const protocol::Channel2U_BossDownAward& answer) {
    auto award = std::make_shared<GiftGroupVO>();
    BossRecords::appendAmount(*award, EnumGiftType::PRESTIGE, answer.naddprestige());
    BossRecords::appendAmount(*award, EnumGiftType::SILVER, answer.naddsilver());
    BossRecords::appendAmount(*award, EnumGiftType::YUELI, answer.naddyueli());
    for (const auto& item : answer.vfallitems()) {
        if (auto reward = giftOf(item.nitemid(), item.nnum())) {
            award->vecGift.push_back(std::move(reward));
        }
    }
    m_bossWarModel->killAward = std::move(award);
    // NOTE: only a boss fight's result takes the amounts; the result of another kind of fight
    // still on screen would otherwise show the boss's prestige and silver as its own.
    const auto& result = m_fightModel->fightResult;
    if (result && result->type == EnumFightType::BOSS) {
        result->prestige = answer.naddprestige();
        result->silver = answer.naddsilver();
    }
}

} // namespace vexar
