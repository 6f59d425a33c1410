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
#include "models/vo/ActivityVO.h"
#include "models/vo/PayAwardVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/activity/ActivityEleven.h"
#include "uis/activity/ActivityFive.h"
#include "uis/activity/ActivityOne.h"
#include "uis/activity/ActivitySeven.h"
#include "uis/activity/ActivitySix.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {
namespace {

constexpr std::int32_t TIMED_TOPUP_SLOT = 0;
constexpr std::int32_t SIGN_IN_SLOT = 1;
constexpr std::int32_t LEVEL_GIFT_SLOT = 2;
constexpr std::int32_t VIP_GIFT_SLOT = 3;
constexpr std::int32_t BOSS_SLOT = 4;
constexpr std::int32_t DAILY_BATTLE_SLOT = 5;
constexpr std::int32_t TOWER_SLOT = 6;
constexpr std::int32_t LAST_REVIEW_SLOT = 2;
constexpr std::int32_t RED_PACKET_SLOT = 7;
constexpr std::int32_t SINGLE_TOPUP_SLOT = 8;
constexpr std::int32_t DAILY_TOPUP_SLOT = 9;
constexpr std::int32_t CASINO_SLOT = 10;
// The top-up reward rows whose dates open the dated slots.
constexpr std::int32_t SINGLE_TOPUP_ROW = 2;
constexpr std::int32_t DAILY_TOPUP_ROW = 101;
constexpr std::int32_t RED_PACKET_ROW = 121;

} // namespace

void ShowActivityCMD::inject(platform::Injector& injector) {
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
    const std::int32_t last = GlobalConfig::g_bForAudit ? LAST_REVIEW_SLOT : ActivityWnd::SLOT_COUNT - 1;
    for (std::int32_t id = 0; id <= last; ++id) {
        if (id == SINGLE_TOPUP_SLOT && GlobalConfig::g_Platform == "and_t") {
            continue;
        }
        slots.push_back(slot(id));
    }
    return slots;
}

std::shared_ptr<ActivityVO> ShowActivityCMD::slot(std::int32_t id) const {
    auto vo = std::make_shared<ActivityVO>();
    vo->id = id;
    const auto& player = m_selfModel->playerVO;
    switch (id) {
    case TIMED_TOPUP_SLOT:
        vo->data = topupData(EnumPayAwardType::timepay);
        break;
    case RED_PACKET_SLOT:
        vo->data = topupData(EnumPayAwardType::dailyRedPacket);
        vo->state = dateOpen(RED_PACKET_ROW) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case SINGLE_TOPUP_SLOT:
        vo->data = topupData(EnumPayAwardType::singlepay);
        vo->state = dateOpen(SINGLE_TOPUP_ROW) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case DAILY_TOPUP_SLOT:
        vo->data = topupData(EnumPayAwardType::daypay);
        vo->state = dateOpen(DAILY_TOPUP_ROW) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case VIP_GIFT_SLOT:
        vo->data = ActivitySeven::Data{player, m_vipsignConfig->vec, m_vipsignConfig->getVipsignByVIPLevel(player->vipLevel)};
        break;
    case BOSS_SLOT:
        vo->data = ActivityFive::Data{player, m_bossWarModel->bossWarVO, m_bossConfig->vec()};
        break;
    case DAILY_BATTLE_SLOT:
        vo->data = ActivitySix::Data{player};
        break;
    case TOWER_SLOT:
        // Null until the tower state's first answer: the panel then asks for it.
        vo->data = m_battleModel->climbFloorData;
        break;
    case CASINO_SLOT:
        vo->data = ActivityEleven::Data{player, m_casinoConfig->dict, m_casinoConfig->startTime, m_casinoConfig->overTimer};
        vo->state = m_casinoConfig->openAt(GlobalVar::g_ServerTime) ? ActivityVO::SHOWN : ActivityVO::HIDDEN;
        break;
    case SIGN_IN_SLOT:
        vo->data = ActivityTwo::Data{player, m_signItemConfig->vec};
        break;
    case LEVEL_GIFT_SLOT:
        vo->data = ActivityThree::Data{player, m_selfModel->arrAwardedGift, m_levelItemConfig->vec};
        break;
    default:
        vo->state = ActivityVO::HIDDEN;
        break;
    }
    return vo;
}

ActivityOne::Data ShowActivityCMD::topupData(std::int32_t kind) const {
    return {m_selfModel->playerVO, m_selfModel->arrGift, m_selfModel->arrAwardedGift,
            m_payawardConfig->getPayAwardByType(kind)};
}

// Strictly between the row's begin and end, in seconds; a row the table lacks keeps it closed.
bool ShowActivityCMD::dateOpen(std::int32_t row) const {
    const auto award = m_payawardConfig->getPayAwardByID(row);
    return award && GlobalVar::g_ServerTime > award->begintime / 1000 && GlobalVar::g_ServerTime < award->overtime / 1000;
}

} // namespace vexar
