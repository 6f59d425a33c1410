/*
 * Settles a claimed award in the player's membership data, then tells the interface. The list is
 * changed before the refresh event goes out, so listeners read it without the award. The
 * dispatcher is inherited, so injectRest adds just the model and the battle table.
 */
#include "commands/service/cs/guildwar/AwardGuildWarRankCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/GuildBattleConfig.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwar.pb.h"
#include "uis/common/ViewGiftParam.h"

#include <algorithm>

namespace vexar {

void AwardGuildWarRankCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_battleConfig);
}

void AwardGuildWarRankCMD::answered(const protocol::Channel2U_AwardGuildWar& answer) {
    // NOTE: a player dismissed before the answer came holds no list to take the award from.
    if (!m_guildModel->userGuildVO) {
        return;
    }
    auto& claimable = m_guildModel->userGuildVO->vguildwaraward;
    const auto found = std::find(claimable.begin(), claimable.end(), answer.nid());
    // An id that is not in the list removes nothing, yet the refresh and the gift viewer still
    // follow. With 3, 5, 3 held, a claim of 3 leaves 5, 3.
    if (found != claimable.end()) {
        claimable.erase(found);
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDWARAWARD);
    if (const auto group = m_battleConfig->getGiftByID(answer.nid())) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(group, TextKey::AWARD));
    }
}

} // namespace vexar
