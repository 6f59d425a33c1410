/*
 * Turns an opening request into a window with freshly built slots: execute() opens it,
 * buildSlots() picks the ids and slot() fills each one from the injected models and configs. A
 * slot can be unavailable in two ways, left out of the list or present with the state HIDDEN.
 * Dates are compared with GlobalVar::g_ServerTime while the slots are built, so nothing here
 * changes a window that is already open.
 */
#include "commands/activity/ShowActivityCMD.h"

#include "configs/BossConfig.h"
#include "configs/CasinoConfig.h"
#include "configs/LevelItemConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/SignItemConfig.h"
#include "configs/VipsignConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumPayAwardType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/BossWarModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/PayAwardVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/activity/ActivitySlot.h"
#include "uis/activity/ActivityVO.h"
#include "uis/activity/ActivityWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {
namespace {

// The top-up reward rows whose dates open the dated slots.
constexpr std::int32_t SINGLE_TOPUP_ROW = 2;
// These ids serve getPayAwardByID() for the dates alone; the rows a slot shows are found by kind,
// through getPayAwardByType().
constexpr std::int32_t DAILY_TOPUP_ROW = 101;
constexpr std::int32_t RED_PACKET_ROW = 121;

} // namespace

void ShowActivityCMD::inject(platform::Injector& injector) {
    // A plain pointer, unlike the shared ones below: the command does not own the dispatcher,
    // which must outlive it.
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_signItemConfig);
    injector.inject(m_levelItemConfig);
    injector.inject(m_payawardConfig);
    injector.inject(m_vipsignConfig);
    injector.inject(m_casinoConfig);
    injector.inject(m_bossWarModel);
    injector.inject(m_bossConfig);
    injector.inject(m_battleModel);
}

void ShowActivityCMD::execute(const ShowActivityParam& param) {
    const auto window = openWindow<ActivityWnd>(*m_viewManager, {.modal = true});
    window->setData(buildSlots(), param.idx);
    if (param.group) {
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, param.group);
    }
}

std::vector<std::shared_ptr<ActivityVO>> ShowActivityCMD::buildSlots() const {
    std::vector<std::shared_ptr<ActivityVO>> slots;
    // LAST_REVIEW is an id and COUNT a number of slots, so one is taken off COUNT to make both the
    // last id the loop includes.
    const std::int32_t last = GlobalConfig::g_bForAudit ? ActivitySlot::LAST_REVIEW : ActivitySlot::COUNT - 1;
    for (std::int32_t id = 0; id <= last; ++id) {
        // Leaving a slot out moves the later ones up, so a position in the list is not the slot's
        // id: without 8, slot 9 stands at index 8. Use the id in the ActivityVO.
        if (id == ActivitySlot::SINGLE_TOPUP && GlobalConfig::g_Platform == "and_t") {
            continue;
        }
        slots.push_back(slot(id));
    }
    return slots;
}

std::shared_ptr<ActivityVO> ShowActivityCMD::slot(std::int32_t id) const {
    // Cases that set no state keep the one a new ActivityVO starts with.
    auto vo = std::make_shared<ActivityVO>();
    vo->id = id;
    const auto& player = m_selfModel->playerVO;
    switch (id) {
    case ActivitySlot::TIMED_TOPUP:
        vo->data = topupData(EnumPayAwardType::timepay);
        break;
    case ActivitySlot::RED_PACKET:
        vo->data = topupData(EnumPayAwardType::dailyRedPacket);
        // The data is filled in even when the dates are closed; only the state differs.
        vo->state = dateOpen(RED_PACKET_ROW) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case ActivitySlot::SINGLE_TOPUP:
        vo->data = topupData(EnumPayAwardType::singlepay);
        vo->state = dateOpen(SINGLE_TOPUP_ROW) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case ActivitySlot::DAILY_TOPUP:
        vo->data = topupData(EnumPayAwardType::daypay);
        vo->state = dateOpen(DAILY_TOPUP_ROW) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case ActivitySlot::VIP_GIFT:
        // The VIP level is read through the player here, so playerVO must be set before the window
        // is opened.
        vo->data = ActivityVipGiftData{player, m_vipsignConfig->vec, m_vipsignConfig->getVipsignByVIPLevel(player->vipLevel)};
        break;
    case ActivitySlot::BOSS:
        vo->data = ActivityBossData{player, m_bossWarModel->bossWarVO, m_bossConfig->vec()};
        break;
    case ActivitySlot::DAILY_BATTLE:
        vo->data = ActivityDailyBattleData{player};
        break;
    case ActivitySlot::TOWER:
        // Null until the tower state's first answer: the panel then asks for it.
        vo->data = m_battleModel->climbFloorData;
        break;
    case ActivitySlot::CASINO:
        vo->data = ActivityCasinoData{player, m_casinoConfig->dict, m_casinoConfig->startTime, m_casinoConfig->overTimer};
        // The casino's dates come from its own config, not from a top-up reward row.
        vo->state = m_casinoConfig->openAt(GlobalVar::g_ServerTime) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case ActivitySlot::SIGN_IN:
        vo->data = ActivitySignInData{player, m_signItemConfig->vec};
        break;
    case ActivitySlot::LEVEL_GIFT:
        vo->data = ActivityLevelGiftData{player, m_selfModel->arrAwardedGift, m_levelItemConfig->vec};
        break;
    // An id without a case above still gets an entry, hidden and with no data set, so a new slot
    // needs a case here to appear.
    default:
        vo->state = ActivityVO::HIDDEN;
        break;
    }
    return vo;
}

// The top-up slots share the player and both gift lists; only the reward rows differ, by kind.
ActivityTopupData ShowActivityCMD::topupData(std::int32_t kind) const {
    return {m_selfModel->playerVO, m_selfModel->arrGift, m_selfModel->arrAwardedGift,
            m_payawardConfig->getPayAwardByType(kind)};
}

// Strictly between the row's begin and end, in seconds; a row the table lacks keeps it closed.
bool ShowActivityCMD::dateOpen(std::int32_t row) const {
    // The row's times are divided by 1000 to match the server time. With a begin of 5000 and an
    // end of 9000 it is open at 6, 7 and 8 but closed at 5 and 9. The row is tested first, so a
    // missing one is never read.
    const auto award = m_payawardConfig->getPayAwardByID(row);
    return award && GlobalVar::g_ServerTime > award->begintime / 1000 && GlobalVar::g_ServerTime < award->overtime / 1000;
}

} // namespace vexar
