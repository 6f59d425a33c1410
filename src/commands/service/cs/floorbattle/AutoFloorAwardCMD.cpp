/*
 * Records that the auto-climb's award has been received and turns its amounts and drops into one
 * gift group for the viewer. The tower state in BattleModel must already be there, otherwise the
 * answer is dropped. giftsOf builds the group and asks giftOf for each drop, so the table lookups
 * stay in one place.
 */
#include "commands/service/cs/floorbattle/AutoFloorAwardCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/floorbattle/TowerState.h"
#include "configs/BoundedRewards.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalString.h"
#include "models/BattleModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/floorbattle.pb.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {
namespace {

// Adds one gift for an amount above 0; zero or a negative amount adds nothing, so the viewer shows
// no empty entries.
void appendAmount(GiftGroupVO& group, std::int32_t type, std::int32_t amount) {
    if (amount > 0) {
        auto gift = std::make_shared<GiftItemVO>();
        gift->type = type;
        gift->count = amount;
        group.vecGift.push_back(std::move(gift));
    }
}

} // namespace

void AutoFloorAwardCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_battleModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
    injector.inject(m_crispConfig);
}

void AutoFloorAwardCMD::answered(const protocol::Channel2U_AutoFloorAward& award) {
    const auto& tower = m_battleModel->climbFloorData;
    if (!tower) {
        TowerState::dropBeforeState("AutoFloorAwardCMD");
        return;
    }
    // Set before the test for an empty award, so an award that brings nothing is also marked as
    // received.
    tower->baward = true;
    // With no positive amount and no drop there is nothing to view, and neither event is raised.
    if (award.naddexp() <= 0 && award.naddsilver() <= 0 && award.naddyueli() <= 0 && award.vfallitems().empty()) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(giftsOf(award), TextKey::FLOOR_AWARD));
    m_dispatcher->dispatch(EnumEventType::UPDATE_FLOORDATA);
}

// The order of the calls is the order of the gifts. Experience 50, wisdom 0, silver 200 and one
// known drop give three gifts: experience, silver, drop.
std::shared_ptr<GiftGroupVO> AutoFloorAwardCMD::giftsOf(const protocol::Channel2U_AutoFloorAward& award) const {
    auto group = std::make_shared<GiftGroupVO>();
    appendAmount(*group, EnumGiftType::EXP, award.naddexp());
    appendAmount(*group, EnumGiftType::YUELI, award.naddyueli());
    appendAmount(*group, EnumGiftType::SILVER, award.naddsilver());
    for (const auto& item : award.vfallitems()) {
        // A drop that its table lacks comes back null and is skipped; the others are still listed.
        if (auto reward = giftOf(item)) {
            group->vecGift.push_back(std::move(reward));
        }
    }
    return group;
}

// Four tables are dereferenced here, so they must have been injected before an answer arrives; the
// crisp table is passed as a pointer.
std::shared_ptr<GiftItemVO> AutoFloorAwardCMD::giftOf(const protocol::msgFallItem& item) const {
    return BoundedRewards::commonDrop({*m_vexarConfig, *m_pilotConfig, *m_equipConfig, *m_itemConfig, m_crispConfig.get()},
                                      item.nitemid(), item.nnum());
}

} // namespace vexar
