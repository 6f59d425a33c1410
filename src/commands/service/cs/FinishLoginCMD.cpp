/*
 * Resumes the tutorial once the login snapshot is complete. execute() takes a reference to the
 * player's stored step, lets resumeStep() replace it from level, gifts, mechs, weapons, training
 * and pilots, and sends the result out through report(). The helpers in the unnamed namespace
 * answer one question each about SelfModel and change nothing; execute() does the writing.
 * GlobalVar::g_totalStep is the end mark: a step at or above it skips whatever tutorial work is
 * left, but the mail request still goes out.
 */
#include "commands/service/cs/FinishLoginCMD.h"

#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "global/ILauncher.h"
#include "models/MailModel.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GuideIds.h"
#include "uis/guide/GuideWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vexar {
namespace {

constexpr std::array<std::string_view, 4> IOS_PLATFORMS = {"ios", "ios_t", "ios_en", "ios_eur"};
// Level 10 and below are recomputed; above it the stored step stands.
constexpr std::int32_t LAST_RECOMPUTED_LEVEL = 10;

// Gifts are matched by id in the list of those already awarded, so an empty list means none was
// taken.
bool taken(const SelfModel& self, std::int32_t gift) {
    return std::ranges::find(self.arrAwardedGift, gift) != self.arrAwardedGift.end();
}

// One mech with a plusLv above 0 is enough; null entries are passed over.
bool anyAdvanced(const PlayerVO& player) {
    return std::ranges::any_of(player.vexarVec, [](const auto& mech) { return mech && mech->plusLv > 0; });
}

// Looks through the player's weapon list in equipVec, not at what a mech carries;
// firstMechWeapon() covers the latter.
bool ownsCloseCombatWeapon(const PlayerVO& player) {
    const auto& weapons = player.equipVec[EnumEquip::WEAPON];
    return std::ranges::any_of(weapons, [](const auto& weapon) {
        return weapon && weapon->attackType == FinishLoginCMD::CLOSE_COMBAT;
    });
}

// The weapon of the first slot record's mech; null when the slot, its mech or the weapon is missing.
std::shared_ptr<EquipVO> firstMechWeapon(const PlayerVO& player) {
    if (player.vexarWithPilotVec.empty() || !player.vexarWithPilotVec[0] || !player.vexarWithPilotVec[0]->vexar) {
        return nullptr;
    }
    return player.vexarWithPilotVec[0]->vexar->vecEquip[EnumEquip::WEAPON];
}

// The tests run in tutorial order and the first unmet one decides. With the gift taken and a
// close-combat weapon owned, the first mech's weapon settles it: none gives CLICK_TASK, level 0
// gives CLICK_MS_2, level 1 gives UPGRADE_TO_LEVEL7. A player owning no close-combat weapon is
// sent on to UPGRADE_TO_LEVEL7 without that last check.
std::int32_t levelFiveStep(const SelfModel& self) {
    const PlayerVO& player = *self.playerVO;
    if (!taken(self, FinishLoginCMD::LEVEL5_GIFT)) {
        return EnumGuideStep::CLICK_ACTIVITY_2;
    }
    if (!ownsCloseCombatWeapon(player)) {
        return EnumGuideStep::UPGRADE_TO_LEVEL7;
    }
    const auto weapon = firstMechWeapon(player);
    if (!weapon) {
        return EnumGuideStep::CLICK_TASK;
    }
    return weapon->level == 0 ? EnumGuideStep::CLICK_MS_2 : EnumGuideStep::UPGRADE_TO_LEVEL7;
}

// A null slot counts as idle, the same as an end time of 0.
bool firstTrainingIdle(const SelfModel& self) {
    const auto& slot = self.vecTraining[0];
    return !slot || slot->endTime == 0;
}

std::int32_t levelTenStep(const SelfModel& self) {
    const PlayerVO& player = *self.playerVO;
    if (!taken(self, FinishLoginCMD::LEVEL10_GIFT)) {
        return EnumGuideStep::CLICK_ACTIVITY_3;
    }
    if (player.pilotVec.size() < 2) {
        return EnumGuideStep::CLICK_SCHOOL;
    }
    const auto& first = player.pilotVec[0];
    const bool learned = first && !first->vecTalent.empty() && first->vecTalent[0];
    // A filled first talent on the first pilot ends the tutorial: execute() still reports
    // g_totalStep once, then skips the review and overlay branches.
    return learned ? GlobalVar::g_totalStep : EnumGuideStep::CLICK_PILOT;
}

} // namespace

void FinishLoginCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mailModel);
    injector.inject(m_selfModel);
}

// Only computes; the caller stores the result. The stored step matters at levels 7 and 9 and in
// the default case, while the other levels ignore it.
std::int32_t FinishLoginCMD::resumeStep(const SelfModel& self) {
    const PlayerVO& player = *self.playerVO;
    const std::int32_t step = player.freshtask;
    switch (player.level) {
    case 1:
        return 0;
    case 2:
        if (player.vexarWithPilotVec.size() < 2) {
            return EnumGuideStep::CLICK_ENTEREGG;
        }
        return self.getTroopMSCount() < 2 ? EnumGuideStep::CLICK_FORMATION : EnumGuideStep::UPGRADE_TO_LEVEL3;
    case 3:
        if (!taken(self, LEVEL3_GIFT)) {
            return EnumGuideStep::CLICK_ACTIVITY;
        }
        return anyAdvanced(player) ? EnumGuideStep::UPGRADE_TO_LEVEL5 : EnumGuideStep::CLICK_MS;
    case 4:
        return EnumGuideStep::UPGRADE_TO_LEVEL5;
    case 5:
        return levelFiveStep(self);
    case 6:
        return EnumGuideStep::UPGRADE_TO_LEVEL7;
    case 7:
        // The && binds before the ?:, so CLICK_EVOLUTION needs both an earlier stored step and an
        // idle first slot. A training already running, or a stored step at UPGRADE_TO_LEVEL9,
        // gives UPGRADE_TO_LEVEL9.
        return step < EnumGuideStep::UPGRADE_TO_LEVEL9 && firstTrainingIdle(self) ? EnumGuideStep::CLICK_EVOLUTION
                                                                                : EnumGuideStep::UPGRADE_TO_LEVEL9;
    case 8:
        return EnumGuideStep::UPGRADE_TO_LEVEL9;
    case 9:
        return step < EnumGuideStep::UPGRADE_TO_LEVEL10 ? EnumGuideStep::CLICK_FORMATION_2
                                                        : EnumGuideStep::UPGRADE_TO_LEVEL10;
    case LAST_RECOMPUTED_LEVEL:
        return levelTenStep(self);
    default:
        return step;
    }
}

// The reports run FreshTaskCMD at once, so the recomputed step goes out before the store
// review's 76, and both before the mail check.
void FinishLoginCMD::execute() {
    hideAdvertsInStoreReview();
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    // A reference into the player record, so each assignment below updates the model itself and
    // each test reads its current value.
    std::int32_t& step = m_selfModel->playerVO->freshtask;
    if (step < GlobalVar::g_totalStep) {
        step = resumeStep(*m_selfModel);
        report(step);
        if (GlobalConfig::g_bForAudit && step < GlobalVar::g_totalStep) {
            step = GlobalVar::g_totalStep;
            report(step);
        }
        if (step < GlobalVar::g_totalStep && cachedWindow<GuideWnd>()) {
            // Level 1 resumes at 0, which is what was reported; with the overlay standing, the
            // record is raised to 1 before NEXT_GUIDE goes out.
            step = std::max(step, 1);
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, true);
        }
    }
    m_mailModel->getAllMail();
}

void FinishLoginCMD::report(std::int32_t step) {
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_FreshTask, step);
}

void FinishLoginCMD::hideAdvertsInStoreReview() {
    // The loader is tested before it is used, and the platform name must equal a list entry
    // exactly.
    if (GlobalConfig::g_bForAudit && GlobalConfig::g_Loader &&
        std::ranges::find(IOS_PLATFORMS, GlobalConfig::g_Platform) != IOS_PLATFORMS.end()) {
        GlobalConfig::g_Loader->hideAD();
    }
}

} // namespace vexar
