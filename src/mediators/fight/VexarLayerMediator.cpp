/*
 * Plays the units' side of the fight and writes each step's outcome into the troop models. The
 * ready animation comes first and its end raises SHOW_BATTLENAME. After that START_ATTACK begins a
 * step, while buffs, SP and HP are applied only on FIRE_END, when fireEnd() looks the step up
 * again in the fight model. View, troop data and fight records are thus shared state that has to
 * stay in step.
 */
#include "mediators/fight/VexarLayerMediator.h"

#include "enums/EnumEventType.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/sound/SoundManager.h"
#include "protocol/fight.pb.h"
#include "views/fight/FightLayer.h"
#include "views/fight/FightPace.h"

#include <algorithm>

namespace vexar {
namespace {

// The buff with this id is a one-time SP gain: applyBuffs() adds its parameter to the unit's SP
// and then drops it from the record.
constexpr std::int32_t kSpBuff = 6;

bool holds(const std::vector<std::shared_ptr<const protocol::msgOneBuffer>>& buffs, std::int32_t id) {
    return std::any_of(buffs.begin(), buffs.end(), [id](const auto& buff) { return buff && buff->nid() == id; });
}

} // namespace

void VexarLayerMediator::onInject(platform::Injector& injector) {
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_sounds);
}

void VexarLayerMediator::onRegister() {
    // No step has round -1, so the first step after registering is taken as a change of round.
    m_lastRound = -1;
    viewConnections() += view()->addSignalListener(VexarLayer::READY_FINISH, [this](const std::any&) {
        m_dispatcher->dispatch(EnumEventType::SHOW_BATTLENAME);
    });
}

void VexarLayerMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::SHOW_READY_ANIM, [this] {
        if (view()) {
            showReadyAnim();
        }
    });
    wiring.on(EnumEventType::START_ATTACK, [this](const std::shared_ptr<FightInfoVO>& step) {
        if (view() && step) {
            startAttack(*step);
        }
    });
    wiring.on(EnumEventType::FIRE_END, [this] {
        if (view()) {
            fireEnd();
        }
    });
    wiring.on(EnumEventType::SKIP_FIGHT, [this] {
        if (view()) {
            view()->bSkip = true;
        }
    });
    wiring.on(EnumEventType::DOUBLE_SPEED, [this](bool doubled) {
        if (view()) {
            view()->libraries().ui->setFramesPerSecond(FightPace::clipRate());
            view()->doubleSpeed(doubled);
        }
    });
}

void VexarLayerMediator::showReadyAnim() {
    const auto& player = m_selfModel->playerVO;
    const auto& enemy = m_fightModel->enemyVO;
    if (!player || !enemy) {
        return;
    }
    // The sprites are handed to the effects layer after this call, so it receives the ones the
    // view holds once the troops are shown.
    view()->showReadyAnim(player->troopVec1, enemy->troopVec1);
    auto effects = std::make_shared<FightLayer>(*view()->libraries().ui, m_sounds);
    effects->setTroops(view()->vecSelf(), true);
    effects->setTroops(view()->vecEnemy(), false);
    m_viewManager->addView(effects, TQViewManager::SCENE_LAYER);
}

void VexarLayerMediator::startAttack(const FightInfoVO& step) {
    view()->startAttack();
    // Several steps can share a round, and only the first of them counts. Rounds 1, 1, 2, 2 call
    // newRound() once, at the first 2, because round 1 is recorded without being announced.
    if (step.round != m_lastRound) {
        if (step.round > 1 && m_selfModel->playerVO) {
            view()->newRound(step.vecBuff, m_selfModel->playerVO->dbID);
        }
        m_lastRound = step.round;
    }
}

void VexarLayerMediator::fireEnd() {
    view()->fireEnd();
    // currFight is one ahead of the step being shown: at 3 the step is index 2, and at 0 there is
    // none, which the range test catches.
    const std::int32_t current = m_fightModel->currFight - 1;
    if (current < 0 || current >= static_cast<std::int32_t>(m_fightModel->vecFight.size())) {
        return;
    }
    const auto& step = m_fightModel->vecFight[static_cast<std::size_t>(current)];
    if (step) {
        // Buffs go first because applyHealth() assigns SP outright. In the other order a gain
        // would be added on top of the final value of an attacker or defender.
        applyBuffs(*step);
        applyHealth(*step);
    }
}

void VexarLayerMediator::applyBuffs(const FightInfoVO& step) {
    const auto& player = m_selfModel->playerVO;
    const auto& enemy = m_fightModel->enemyVO;
    if (!player || !enemy) {
        return;
    }
    for (const auto& record : step.vecBuff) {
        if (!record) {
            continue;
        }
        const bool own = static_cast<std::uint32_t>(record->nside()) == player->dbID;
        const auto unit =
            FightModel::getVexarWithPilotFromPos((own ? player : enemy)->troopVec1, record->npos());
        // Positions run from 1 to 9 and become sprite indexes 0 to 8 below, so anything else is
        // skipped.
        if (!unit || unit->pos < 1 || unit->pos > 9) {
            continue;
        }
        // Has to be worked out before oldBuff is replaced. If the unit held 3 and the record lists
        // 3 and 6, only 6 is fresh; it is shown, turned into SP and erased, leaving 3 as the new
        // oldBuff.
        std::vector<std::int32_t> fresh;
        for (const auto& buff : record->vbuffers()) {
            if (!holds(unit->oldBuff, buff.nid())) {
                fresh.push_back(buff.nid());
            }
        }
        if (const auto& sprite = (own ? view()->vecSelf() : view()->vecEnemy())[static_cast<std::size_t>(unit->pos - 1)]) {
            sprite->showBuff(fresh);
        }
        // This edits the shared record itself, so going over the same step again would not add
        // that gain twice.
        auto* buffs = record->mutable_vbuffers();
        const auto spGain = std::find_if(buffs->begin(), buffs->end(),
                                         [](const protocol::msgOneBuffer& buff) { return buff.nid() == kSpBuff; });
        if (spGain != buffs->end()) {
            unit->currSP += spGain->nparam();
            buffs->erase(spGain);
        }
        unit->oldBuff.clear();
        for (const auto& buff : record->vbuffers()) {
            unit->oldBuff.push_back(std::make_shared<const protocol::msgOneBuffer>(buff));
        }
    }
}

void VexarLayerMediator::applyHealth(const FightInfoVO& step) {
    if (step.attacker) {
        step.attacker->currSP = step.attackSP;
        // An attackHP of 0 or less leaves the attacker's HP as it was, whereas a defender's hpLeft
        // is taken as it is, 0 included.
        if (step.attackHP > 0) {
            step.attacker->currHP = step.attackHP;
        }
        view()->updateVexarInfo(*step.attacker, true, step.bSelfAttack);
    }
    for (const auto& result : step.vecAttackResult) {
        if (result && result->defender) {
            result->defender->currSP = result->defendSP;
            result->defender->currHP = result->hpLeft;
            view()->updateVexarInfo(*result->defender, false, step.bSelfAttack);
        }
    }
}

} // namespace vexar
