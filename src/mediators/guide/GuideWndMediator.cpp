/*
 * Steps the player through the tutorial. Taps and NEXT_GUIDE events meet in onNext(), where
 * applyRule() looks at the step being left and may hide the window, report a resume point or jump
 * ahead; showStep() then moves on and draws. The current step is the player's own freshtask,
 * shared with other mediators through step(). Changing it is local, and the server learns of
 * progress through report() alone, so the step shown and the step resumed at can differ.
 */
#include "mediators/guide/GuideWndMediator.h"

#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalVar.h"
#include "login/RoleEntry.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuideIds.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {
namespace {

// The last step that can be shown; g_totalStep itself is the value stored once the tutorial is
// over.
constexpr std::int32_t LAST_STEP = GlobalVar::g_totalStep - 1;
constexpr std::int32_t BOSS_LAST_STEP = EnumGuideStep::GUIDE_BOSS + 1;

// The step a rule moves to so that the step shown next is the one after it.
constexpr std::int32_t SKIP_TO_WEAPON = EnumGuideStep::CLICK_EQUIPWEAPON;
// Lies one past CLICK_TASK_2, and showStep() adds one more, so an advance from CLICK_TASK_2 shows
// CLICK_TASK_2 + 2.
constexpr std::int32_t SKIP_TO_TASK_LEVEL = EnumGuideStep::CLICK_TASK_2 + 1;
constexpr std::int32_t SKIP_TO_STRONG_PILOT = EnumGuideStep::CLICK_CHANGEPILOT;

} // namespace

GuideWndMediator::GuideWndMediator() {
    onClick(GuideWnd::CLICK_NEXT, [this] { onTap(); });
}

void GuideWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject("mc_arrow", m_arrow);
}

void GuideWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::NEXT_GUIDE, [this](bool reshow) { onNext(reshow); });
    wiring.on(EnumEventType::REMOVE_GUIDE, [this] { removeGuide(); });
}

void GuideWndMediator::onRegister() {
    showArrow(false);
}

// The entry is emptied, not erased: the removal may come while the cache is being walked.
void GuideWndMediator::onRemove() {
    if (const auto entry = GlobalVar::g_Views.find(windowCacheKey<GuideWnd>()); entry != GlobalVar::g_Views.end()) {
        entry->second = nullptr;
    }
}

// The rule runs even while the window is hidden, because several rules are what makes it visible
// again. Visibility is therefore tested after the rule: a step whose rule leaves the window hidden
// is neither advanced nor drawn.
void GuideWndMediator::onNext(bool reshow) {
    if (!view() || applyRule(reshow) == Flow::Stop) {
        return;
    }
    if (view()->visible()) {
        showStep(reshow);
    }
}

// The report goes before the step changes, so FreshTaskCMD sees step 75 and leaves the
// announcement board for the next city entry. The new mech's detail stands over the egg windows,
// away from the city whose formation button the next step frames: the tap that leaves it takes
// the player back to the city, whose entry shows that step again.
void GuideWndMediator::onTap() {
    if (step() == EnumGuideStep::VIEW_NEWMS) {
        onNext(false);
        RoleEntry::loadCity(*m_dispatcher);
        return;
    }
    // Before the last step a tap is an ordinary advance. On the last one there is no next step to
    // draw, so the end is recorded by hand and the window hidden.
    if (step() != LAST_STEP) {
        onNext(false);
        return;
    }
    report(GlobalVar::g_totalStep);
    step() = GlobalVar::g_totalStep;
    hide();
    showArrow(true);
}

// Acts on the step about to be left, or about to be shown again on a reshow. Stop leaves the
// screen as the rule set it and keeps showStep() from running. Show lets it run, after any change
// the rule made to step().
GuideWndMediator::Flow GuideWndMediator::applyRule(bool reshow) {
    const bool visible = view()->visible();
    switch (step()) {
    case EnumGuideStep::CLICK_STARTBATTLE:
        // This step takes two calls. The first finds the window visible, reports and hides it
        // without changing the step; the next finds it hidden, brings it back and moves on.
        if (visible) {
            report(EnumGuideStep::CLICK_ENTEREGG);
            hide();
            return Flow::Stop;
        }
        makeVisible();
        return Flow::Show;
    case EnumGuideStep::CLICK_EGG:
        // Works in two calls as well, but reports on the second, when the window returns.
        if (visible) {
            hide();
            return Flow::Stop;
        }
        makeVisible();
        report(EnumGuideStep::CLICK_FORMATION);
        return Flow::Show;
    case EnumGuideStep::CLICK_SHANGZHEN:
        report(EnumGuideStep::UPGRADE_TO_LEVEL3);
        return Flow::Show;
    case EnumGuideStep::UPGRADE_TO_LEVEL3:
    // Both the waiting step and the one after it are gated, so the level is tested again before
    // the guide goes further.
    case EnumGuideStep::CLICK_ACTIVITY:
        return levelGate(3);
    case EnumGuideStep::CLICK_GET3LEVELGIFT:
        report(EnumGuideStep::CLICK_MS);
        return Flow::Show;
    case EnumGuideStep::CLICK_ADVANCE:
        report(EnumGuideStep::UPGRADE_TO_LEVEL5);
        return Flow::Show;
    case EnumGuideStep::UPGRADE_TO_LEVEL5:
    case EnumGuideStep::CLICK_ACTIVITY_2:
        return levelGate(5);
    case EnumGuideStep::CLICK_GET5LEVELGIFT:
        report(EnumGuideStep::CLICK_TASK);
        return Flow::Show;
    case EnumGuideStep::CLICK_CONFIGMS:
        weaponRule();
        return Flow::Show;
    case EnumGuideStep::CLICK_EQUIPWEAPON:
        report(EnumGuideStep::CLICK_MS_2);
        return Flow::Show;
    case EnumGuideStep::CLICK_STRONGEQUIP:
        report(EnumGuideStep::UPGRADE_TO_LEVEL7);
        return Flow::Show;
    case EnumGuideStep::CLICK_TASK_2:
        // The skip is unconditional: the step right after CLICK_TASK_2 is passed over on an
        // advance.
        step() = SKIP_TO_TASK_LEVEL;
        return Flow::Show;
    case EnumGuideStep::UPGRADE_TO_LEVEL7:
    case EnumGuideStep::CLICK_EVOLUTION:
        return levelGate(7);
    case EnumGuideStep::CLICK_TRAINING:
        report(EnumGuideStep::UPGRADE_TO_LEVEL9);
        return Flow::Show;
    case EnumGuideStep::UPGRADE_TO_LEVEL9:
    case EnumGuideStep::CLICK_FORMATION_2:
        return levelGate(9);
    case EnumGuideStep::CLICK_TECH:
        report(EnumGuideStep::UPGRADE_TO_LEVEL10);
        return Flow::Show;
    case EnumGuideStep::UPGRADE_TO_LEVEL10:
    case EnumGuideStep::CLICK_ACTIVITY_3:
        return levelGate(10);
    case EnumGuideStep::CLICK_GET10LEVELGIFT:
        report(EnumGuideStep::CLICK_SCHOOL);
        return Flow::Show;
    case EnumGuideStep::CLICK_RECRUIT:
        report(EnumGuideStep::CLICK_PILOT);
        return Flow::Show;
    case EnumGuideStep::CLICK_PILOT:
        return secondPilotRule(reshow);
    case EnumGuideStep::CLICK_CHANGEPILOT:
    case EnumGuideStep::CLICK_WASH:
    case EnumGuideStep::CLICK_REPLACE:
        // All three resume at CLICK_PILOT, further back than the step itself. A returning player
        // starts the pilot part again, and secondPilotRule() and washRule() pass over what is
        // already done.
        report(EnumGuideStep::CLICK_PILOT);
        return Flow::Show;
    case EnumGuideStep::CLICK_PILOT_STRONG:
        washRule();
        return Flow::Show;
    case EnumGuideStep::CLICK_STUDY:
        // The whole tutorial is reported as finished here, although the guide still goes on to
        // show the next step.
        report(GlobalVar::g_totalStep);
        return Flow::Show;
    case EnumGuideStep::GUIDE_BOSS:
        // Neither boss step reports anything, so the resume point stays what it was before the
        // boss guide.
        makeVisible();
        showArrow(false);
        return Flow::Show;
    case BOSS_LAST_STEP:
        hide();
        showArrow(true);
        // Returns to the step kept in oldStep; with 0 or less there is none to return to and the
        // step stays. The window is already hidden, and the next NEXT_GUIDE applies the rule of
        // the restored step.
        if (m_selfModel->oldStep > 0) {
            step() = m_selfModel->oldStep;
        }
        return Flow::Stop;
    default:
        return Flow::Show;
    }
}

// Below the level the window hides and the step stays, so each later NEXT_GUIDE tests it again.
// For levelGate(3), a player at level 2 is stopped and one at level 3 goes on.
GuideWndMediator::Flow GuideWndMediator::levelGate(std::int32_t level) {
    if (m_selfModel->playerVO->level < level) {
        hide();
        showArrow(true);
        return Flow::Stop;
    }
    makeVisible();
    showArrow(false);
    return Flow::Show;
}

// A second pilot already flying the first mech, or in training, needs no change of pilot: the
// guide goes straight on to strengthening the first pilot.
GuideWndMediator::Flow GuideWndMediator::secondPilotRule(bool reshow) {
    const PlayerVO& player = *m_selfModel->playerVO;
    // The skip counts on showStep() adding one, which a reshow does not do, so a reshow keeps the
    // current step.
    if (reshow || player.pilotVec.size() < 2 || !player.pilotVec[1]) {
        return Flow::Show;
    }
    const auto secondPilot = static_cast<std::uint32_t>(player.pilotVec[1]->dbid);
    const auto& slots = player.vexarWithPilotVec;
    const auto slot = std::ranges::find_if(slots, [&](const auto& record) {
        return record && record->pilotDBID == secondPilot;
    });
    // The first entry is the first mech. A pilot found on any other mech counts just when endTime
    // is not 0, the sign of training; a pilot found nowhere leaves the normal path.
    if (slot != slots.end() && (slot == slots.begin() || (*slot)->endTime != 0)) {
        step() = SKIP_TO_STRONG_PILOT;
    }
    return Flow::Show;
}

// A pending wash result goes straight to accepting it; values already washed skip that too.
void GuideWndMediator::washRule() {
    const PlayerVO& player = *m_selfModel->playerVO;
    if (player.pilotVec.empty() || !player.pilotVec[0]) {
        return;
    }
    const PilotVO& pilot = *player.pilotVec[0];
    // The pending values are tested first, so a new result still waiting wins over values accepted
    // earlier. One value other than 0 is enough in either group.
    if (pilot.nprewashagile != 0 || pilot.nprewashfight != 0 || pilot.nprewashshot != 0) {
        step() = EnumGuideStep::CLICK_WASH;
    } else if (pilot.washAgile != 0 || pilot.washFight != 0 || pilot.washShot != 0) {
        step() = EnumGuideStep::CLICK_REPLACE;
    }
}

// A weapon already on the first mech skips choosing one.
void GuideWndMediator::weaponRule() {
    const auto& slots = m_selfModel->playerVO->vexarWithPilotVec;
    if (slots.empty() || !slots[0] || !slots[0]->vexar) {
        return;
    }
    if (slots[0]->vexar->vecEquip[EnumEquip::WEAPON]) {
        step() = SKIP_TO_WEAPON;
    }
}

void GuideWndMediator::showStep(bool reshow) {
    // At step 20 an advance shows 21 and leaves freshtask at 21, while a reshow draws 20 again.
    if (!reshow) {
        ++step();
    }
    view()->next(step());
    showArrow(false);
    // Tested after the increment, so the step now on screen decides which city button is enabled;
    // hide() enables them all again.
    if (step() == EnumGuideStep::CLICK_ENTEREGG) {
        m_dispatcher->dispatch(EnumEventType::ENABLE_CITYMENUBTN, std::string("btnegg"));
    } else if (step() == EnumGuideStep::CLICK_FORMATION) {
        m_dispatcher->dispatch(EnumEventType::ENABLE_CITYMENUBTN, std::string("btnformation"));
    }
}

void GuideWndMediator::removeGuide() {
    closeView({.release = true}, TQViewManager::SYSINFO_LAYER);
}

// Sends the step to resume at and leaves freshtask alone, so callers that also want the step
// changed set it themselves.
void GuideWndMediator::report(std::int32_t resumeAt) {
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_FreshTask, resumeAt);
}

// Enabling "all" undoes the single button set by showStep(); without it the city menu would stay
// limited while no guide is on screen. The arrow is left to the caller.
void GuideWndMediator::hide() {
    view()->setVisible(false);
    m_dispatcher->dispatch(EnumEventType::ENABLE_CITYMENUBTN, std::string("all"));
}

void GuideWndMediator::makeVisible() {
    view()->setVisible(true);
}

void GuideWndMediator::showArrow(bool shown) {
    if (m_arrow) {
        m_arrow->setVisible(shown);
    }
}

// Returns a reference into the player data, so an assignment or increment is seen at once by other
// readers of freshtask, such as TabTechMediator.
std::int32_t& GuideWndMediator::step() {
    return m_selfModel->playerVO->freshtask;
}

} // namespace vexar
