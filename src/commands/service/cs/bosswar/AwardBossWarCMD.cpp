/*
 * Books a granted end-of-war award: it marks the award as taken, gathers the amounts into one gift
 * group for the viewer and adds the wisdom to the player. The ranking window is told last, when
 * the flag and the wisdom are already in place.
 */
#include "commands/service/cs/bosswar/AwardBossWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "commands/service/cs/bosswar/BossRecords.h"
#include "enums/EnumGiftType.h"
#include "enums/EnumEventType.h"
#include "models/BossWarModel.h"
#include "models/vo/BossWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/PlayerVO.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {

void AwardBossWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_bossWarModel);
    injector.inject(m_selfModel);
}

void AwardBossWarCMD::answered(const protocol::Channel2U_AwardBossWar& answer) {
    m_bossWarModel->bossWarVO->baward = true;
    auto award = std::make_shared<GiftGroupVO>();
    BossRecords::appendAmount(*award, EnumGiftType::PRESTIGE, answer.nhoner());
    BossRecords::appendAmount(*award, EnumGiftType::SILVER, answer.nsilver());
    BossRecords::appendAmount(*award, EnumGiftType::YUELI, answer.nyueli());
    // Of the three amounts only the wisdom is added to the player by this command; prestige and
    // silver just go into the group shown.
    if (m_selfModel->playerVO) {
        auto& yueli = m_selfModel->playerVO->yueli;
        yueli = BossRecords::wrappedSum(yueli, answer.nyueli());
    }
    // With all three amounts 0 the group stays empty and no viewer opens, but UPDATE_AWARD_STATE
    // still follows because the flag has changed.
    if (!award->vecGift.empty()) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(std::move(award), TextKey::AWARD));
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_AWARD_STATE);
}

} // namespace vexar
