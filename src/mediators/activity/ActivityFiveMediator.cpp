/*
 * Links the world boss panel to the models: a click passes a level test and becomes a request,
 * while two events bring fresh data and clock ticks back to the panel. The models are read at the
 * moment of each event, so nothing is cached here.
 */
#include "mediators/activity/ActivityFiveMediator.h"

#include "configs/BossConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/BossWarModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

ActivityFiveMediator::ActivityFiveMediator() {
    onClick(ActivityFive::ENTER_BOSSFIGHT, [this] {
        const auto& player = m_selfModel->playerVO;
        // With no player loaded the level counts as 0, which fails the gate and ends in the level
        // alert. Level 14 is refused as well, level 15 passes.
        const std::int32_t level = player ? player->level : 0;
        if (check(level >= LEVEL_GATE, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, LEVEL_GATE))) {
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterWorldBoss);
        }
    });
}

void ActivityFiveMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_bossWarModel);
    injector.inject(m_bossConfig);
}

void ActivityFiveMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_WORD_BOSS_INFO, [this] {
        if (view()) {
            // Without a boss table the panel gets an empty list of times in place of the table's
            // rows.
            view()->fillSlot(ActivityFive::Data{m_selfModel->playerVO, m_bossWarModel->bossWarVO,
                                                m_bossConfig ? m_bossConfig->vec()
                                                             : std::vector<std::shared_ptr<BossTimeVO>>{}});
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        if (view()) {
            view()->downcount(serverTime);
        }
    });
}

} // namespace vexar
