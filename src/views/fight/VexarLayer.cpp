/*
 * Keeps the two troops of a fight in two boxes, indexed by cell, and moves or fades each box as a
 * whole. showReadyAnim makes the units and schedules enterTroops, which slides the boxes in and
 * sends READY_FINISH. Attacks are framed by startAttack, which dims the troops, and fireEnd, which
 * brightens them and then tidies away hidden units. These animations share m_timeline, so starting
 * one lets go of the one before. Positions in records run from 1 to 9 and array indexes from 0 to
 * 8.
 */
#include "views/fight/VexarLayer.h"

#include "models/vo/VexarWithPilotVO.h"
#include "platform/anim/DelayedCall.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/log/Log.h"
#include "protocol/fight.pb.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightPace.h"
#include "views/fight/GridLayer.h"
#include "views/fight/TimelineUtil.h"

namespace vexar {
namespace {

std::vector<std::int32_t> buffIds(const protocol::msgBuffer& record) {
    std::vector<std::int32_t> ids;
    for (const auto& buff : record.vbuffers()) {
        ids.push_back(buff.nid());
    }
    return ids;
}

} // namespace

VexarLayer::VexarLayer(std::shared_ptr<platform::LayoutLibrary> uiSwf) {
    initSignal(READY_FINISH);
    m_libraries.ui = std::move(uiSwf);
    // These three libraries are opened here and released in dispose; the fight layout is handed
    // in, so dispose just lets go of it.
    m_libraries.death = FightPace::openLibrary("effect0001layout");
    m_libraries.aura = FightPace::openLibrary("effect9999layout", AURA_RATE);
    m_libraries.buff = FightPace::openLibrary("bufflayout");
    addChild(m_selfBox);
    addChild(m_enemyBox);
}

// The cell comes from the record's position, not from its place in the troop: position 4 goes to
// index 3. A null record is an empty place and passes silently, while a position out of range is
// logged. The unit is stored but not yet added to a box.
std::shared_ptr<Vexar> VexarLayer::makeUnit(const std::shared_ptr<VexarWithPilotVO>& record, bool own) {
    if (!record) {
        return nullptr;
    }
    if (record->pos < 1 || record->pos > 9) {
        platform::logError("VexarLayer: a unit at position " + std::to_string(record->pos) + " is left out");
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(record->pos - 1);
    auto unit = std::make_shared<Vexar>();
    unit->setMS(m_libraries, record, own);
    const platform::Point cell = own ? GridLayer::s_arrSelfPos[index] : GridLayer::s_arrEnemuPos[index];
    unit->setPosition(cell.x, cell.y);
    unit->setAction(Vexar::FLY);
    (own ? m_self : m_enemy)[index] = unit;
    return unit;
}

void VexarLayer::showReadyAnim(const Troop& own, const Troop& enemy) {
    for (std::size_t slot = 0; slot < own.size(); ++slot) {
        makeUnit(own[slot], true);
        makeUnit(enemy[slot], false);
    }
    // Units are added in s_arrDepth order after all have been made, because the order of adding
    // decides which is drawn in front.
    for (const std::size_t index : s_arrDepth) {
        if (m_self[index]) {
            m_selfBox->addChild(m_self[index]);
        }
        if (m_enemy[index]) {
            m_enemyBox->addChild(m_enemy[index]);
        }
    }
    m_selfBox->setPosition(-ENTRY_OFFSET, 0);
    m_enemyBox->setPosition(ENTRY_OFFSET, 0);
    m_selfBox->setAlpha(0);
    m_enemyBox->setAlpha(0);
    // The juggler holds this call and may outlast the layer, so the layer is checked through a
    // weak pointer before it is used.
    const std::weak_ptr<platform::DisplayObject> alive = weak_from_this();
    m_entryStart = FightPace::juggler().delayCall(
        [this, alive] {
            if (alive.lock()) {
                enterTroops();
            }
        },
        ENTRY_DELAY_SECONDS);
}

void VexarLayer::enterTroops() {
    m_entryStart.reset();
    const double seconds = FightPace::tweenSeconds(ENTRY_SECONDS);
    std::vector<std::shared_ptr<platform::Tween>> entry;
    for (const auto& box : {m_selfBox, m_enemyBox}) {
        auto tween = std::make_shared<platform::Tween>(box, seconds, platform::Transition::EaseOutBack);
        tween->moveTo(0, 0).fadeTo(1);
        entry.push_back(std::move(tween));
    }
    m_timeline = std::make_shared<TimelineUtil>(FightPace::juggler());
    // Both tweens form one step, so this runs once, after both boxes have arrived. When the fight
    // is skipped, the units are not set to IDLE and READY_FINISH is not sent from here.
    m_timeline->append(std::move(entry)).setOnComplete([this] {
        if (bSkip) {
            return;
        }
        forEachUnit([](Vexar& unit) { unit.setAction(Vexar::IDLE); });
        dispatchSignals(READY_FINISH);
    });
    m_timeline->start();
}

void VexarLayer::fadeTroops(double alpha, std::function<void()> onComplete) {
    const double seconds = FightPace::tweenSeconds(FADE_SECONDS);
    std::vector<std::shared_ptr<platform::Tween>> fade;
    for (const auto& box : {m_selfBox, m_enemyBox}) {
        auto tween = std::make_shared<platform::Tween>(box, seconds);
        tween->fadeTo(alpha);
        fade.push_back(std::move(tween));
    }
    // Storing the new timeline keeps it running and lets go of the former one, which goes no
    // further than its current step.
    m_timeline = std::make_shared<TimelineUtil>(FightPace::juggler());
    m_timeline->append(std::move(fade)).setOnComplete(std::move(onComplete));
    m_timeline->start();
}

void VexarLayer::startAttack() {
    fadeTroops(DIM_ALPHA, {});
}

void VexarLayer::newRound(const std::vector<std::shared_ptr<protocol::msgBuffer>>& buffs, std::uint32_t selfId) {
    // The dizzy marker is cleared on every unit first and then shown again where the new records
    // hold the buff; updateBuffState can't hide it by itself.
    forEachUnit([](Vexar& unit) { unit.newRound(); });
    for (const auto& record : buffs) {
        if (!record || record->npos() < 1 || record->npos() > 9) {
            continue;
        }
        const bool own = static_cast<std::uint32_t>(record->nside()) == selfId;
        if (const auto& unit = (own ? m_self : m_enemy)[static_cast<std::size_t>(record->npos() - 1)]) {
            unit->updateBuffState(buffIds(*record));
        }
    }
}

void VexarLayer::fireEnd() {
    // Tidying waits for the fade to end, and a skipped fight leaves it out.
    fadeTroops(1, [this] {
        if (!bSkip) {
            tidy();
        }
    });
}

void VexarLayer::tidy() {
    for (const std::size_t index : s_arrDepth) {
        for (auto* side : {&m_self, &m_enemy}) {
            auto& unit = (*side)[index];
            if (!unit) {
                continue;
            }
            // A unit is hidden by a "hidems" event or by the end of its death. Its slot is
            // emptied, so later updates pass over that cell. The others are added again in depth
            // order, which restores the drawing order.
            if (!unit->visible()) {
                unit->removeFromParent(true);
                unit.reset();
            } else {
                (side == &m_self ? m_selfBox : m_enemyBox)->addQuiackChild(unit);
            }
        }
    }
}

void VexarLayer::updateVexarInfo(const VexarWithPilotVO& record, bool attacker, bool selfAttack) {
    if (record.pos < 1 || record.pos > 9) {
        return;
    }
    // The record belongs to the own troop when attacker and selfAttack agree: the attacker of an
    // own attack (true, true) or the target of an enemy attack (false, false).
    const bool own = attacker == selfAttack;
    if (const auto& unit = (own ? m_self : m_enemy)[static_cast<std::size_t>(record.pos - 1)]) {
        unit->updateInfo(record);
    }
}

void VexarLayer::doubleSpeed(bool doubled) {
    m_libraries.death->setFramesPerSecond(FightPace::clipRate());
    m_libraries.buff->setFramesPerSecond(FightPace::clipRate());
    // The aura keeps its own base rate, so its speed is worked out apart from the other two.
    m_libraries.aura->setFramesPerSecond(FightPace::clipRate(AURA_RATE));
    forEachUnit([doubled](Vexar& unit) { unit.doubleSpeed(doubled); });
}

void VexarLayer::forEachUnit(const std::function<void(Vexar&)>& action) const {
    for (const auto* side : {&m_self, &m_enemy}) {
        for (const auto& unit : *side) {
            if (unit) {
                action(*unit);
            }
        }
    }
}

// The pending entry call and the timeline go first, so that neither starts work on units being
// removed. The libraries are released last, after the units and views that use their clips.
void VexarLayer::dispose() {
    if (m_entryStart) {
        FightPace::juggler().remove(*m_entryStart);
        m_entryStart.reset();
    }
    m_timeline.reset();
    for (auto* side : {&m_self, &m_enemy}) {
        for (auto& unit : *side) {
            if (unit) {
                unit->removeFromParent(true);
                unit.reset();
            }
        }
    }
    BaseView::dispose();
    m_libraries.ui.reset();
    for (const auto& library : {m_libraries.death, m_libraries.aura, m_libraries.buff}) {
        library->release();
    }
}

} // namespace vexar
