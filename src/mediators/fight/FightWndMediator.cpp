/*
 * Runs the fight's head-up display and its two buttons. Playback starts when the view signals that
 * the battle name has finished, which raises SHOW_ONE_ATTACK; skip() raises the same event after
 * moving the model's position to the end. Both buttons take their limits from the cost table
 * through costCount().
 */
#include "mediators/fight/FightWndMediator.h"

#include "configs/CostConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CostVO.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

namespace vexar {

FightWndMediator::FightWndMediator() {
    onClick(FightWnd::CLICK_SKIP, [this] { skip(); });
    onClick(FightWnd::CLICK_DOUBLE, [this] { switchSpeed(); });
}

void FightWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_costConfig);
}

void FightWndMediator::onRegister() {
    viewConnections() += view()->addSignalListener(FightWnd::BATTLENAME_FINISH, [this](const std::any&) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ONE_ATTACK);
    });
}

void FightWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::SHOW_BATTLENAME, [this] {
        if (view()) {
            view()->showBattleName(m_fightModel->currBattle.get());
        }
    });
    wiring.on(EnumEventType::START_ATTACK, [this](const std::shared_ptr<FightInfoVO>& step) {
        if (view() && step) {
            view()->updateRound(*step);
        }
    });
    wiring.on(EnumEventType::SKIP_FIGHT, [this] {
        if (view()) {
            view()->bSkip = true;
        }
    });
    wiring.on(EnumEventType::REMOVE_FIGHT, [this] { closeView({.release = true}); });
}

std::int32_t FightWndMediator::costCount(const char* id) const {
    const auto cost = m_costConfig->getCostByID(id);
    // A missing row gives 0, which means no limit: any player of level or VIP level 0 and up
    // passes.
    return cost ? cost->count : 0;
}

void FightWndMediator::skip() {
    const std::int32_t vipNeeded = costCount(SKIP_LIMIT);
    const auto& player = m_selfModel->playerVO;
    if (!check(view()->skipIsFree() || (player && player->vipLevel >= vipNeeded),
               GlobalString::generateString(GlobalString::FIGHT_SKIP_NO_VIP5, vipNeeded))) {
        return;
    }
    // The layers have to learn of the skip before playback moves on, so SKIP_FIGHT goes out first.
    // The position is then set one past the last step, for instance to 12 for 12 steps numbered 0
    // to 11, before the next attack is asked for.
    m_dispatcher->dispatch(EnumEventType::SKIP_FIGHT);
    m_fightModel->currFight = static_cast<std::int32_t>(m_fightModel->vecFight.size());
    m_dispatcher->dispatch(EnumEventType::SHOW_ONE_ATTACK);
}

void FightWndMediator::switchSpeed() {
    const std::string& language = GlobalConfig::g_language;
    const bool european = language == "en" || language == "de" || language == "es";
    const std::int32_t levelNeeded = costCount(ACC_LIMIT);
    const auto& player = m_selfModel->playerVO;
    // These three languages bypass the level test altogether, even with no player loaded.
    if (!check(european || (player && player->level >= levelNeeded),
               GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, levelNeeded))) {
        return;
    }
    // The factor flips between 1 and 2 and is global, so it is changed before the event goes out:
    // handlers then find the new value, and the payload is true exactly when it is 2.
    GlobalVar::g_speedFactor = GlobalVar::g_speedFactor == 1 ? 2 : 1;
    m_dispatcher->dispatch(EnumEventType::DOUBLE_SPEED, GlobalVar::g_speedFactor == 2);
    view()->updateSpeed();
}

} // namespace vexar
