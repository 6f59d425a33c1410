/*
 * Checks what the player asks for in the stage window before a request or a confirmation leaves.
 * Starting and sweeping look the stage up by id through stageOf, test the conditions and then
 * either dispatch at once or, when SelfModel reports a limit, pass the same request to confirm.
 * Buying fights always asks first. The two buying clicks are wrapped by m_paidRequests, which is
 * set up with the names of the paid requests and attached in onInject.
 */
#include "mediators/transcriptsel/TranscriptSelWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/common/BattleAwardPreview.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/DeferredEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/BattleIds.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

TranscriptSelWndMediator::TranscriptSelWndMediator()
    : m_paidRequests("TranscriptSelWndMediator", {EnumProto::U2CHANEL_NMID_ResetHeroBattle.name(), EnumProto::U2CHANEL_NMID_BuyEnergy.name()}) {
    onClick(TranscriptSelWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(TranscriptSelWnd::CLICK_START, [this](std::int32_t stageID) { start(stageID); });
    onClick(TranscriptSelWnd::CLICK_WIPEOUT, [this](const AutoFightBattleVO& sweep) { wipeout(sweep); });
    onClick(TranscriptSelWnd::CLICK_BUY,
            m_paidRequests.guarded([this](const std::shared_ptr<BattleVO>& stage) { buyCount(stage); }));
    onClick(TranscriptSelWnd::CLICK_BUY_ENERGY, m_paidRequests.guarded([this] { buyEnergy(); }));
    onClick(TranscriptSelWnd::CLICK_AWARD, [this](const BattleAward& award) { previewAward(award); });
}

void TranscriptSelWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_battleModel);
    injector.inject(m_selfModel);
    m_paidRequests.listen(injector);
}

void TranscriptSelWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_BATTLE, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_SELFINFO, [this](const std::shared_ptr<PlayerVO>&) { refresh(); });
}

// The price rises in steps with the purchases already made today: 0 gives 20, 1 to 4 give 40, 5 to
// 10 give 100, 11 to 20 give 200, and from 21 on it is 400. A negative count is treated like 0.
std::int32_t TranscriptSelWndMediator::countPrice(std::int32_t purchasesToday) {
    if (purchasesToday <= 0) {
        return 20;
    }
    if (purchasesToday <= 4) {
        return 40;
    }
    if (purchasesToday <= 10) {
        return 100;
    }
    if (purchasesToday <= 20) {
        return 200;
    }
    return 400;
}

void TranscriptSelWndMediator::refresh() {
    if (view()) {
        view()->update();
    }
}

std::shared_ptr<BattleVO> TranscriptSelWndMediator::stageOf(std::int32_t stageID) const {
    // The sign is tested before the cast, since a negative id would turn into a huge unsigned one:
    // -1 becomes 4294967295. Zero is refused as well, and callers must expect null.
    auto stage = stageID > 0 ? m_battleModel->getBattleInfoByID(static_cast<std::uint32_t>(stageID)) : nullptr;
    if (!stage) {
        platform::logWarning("TranscriptSelWndMediator: the campaign holds no stage " + std::to_string(stageID));
    }
    return stage;
}

// Sends nothing to the server itself: the request travels inside the alert's message, which init
// must fill because the message comes from a pool.
void TranscriptSelWndMediator::confirm(const std::string& text, platform::DeferredEvent request) {
    auto confirmation = ObjectPool::borrow<MessageVO>();
    confirmation->init(text, true, std::move(request));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirmation);
}

void TranscriptSelWndMediator::start(std::int32_t stageID) {
    const auto stage = stageOf(stageID);
    // Fights are left while fightCount is below times: with 3 allowed, 2 used passes and 3 used is
    // refused. An unknown stage stops before the check, so it shows no refusal and leaves only the
    // log line of stageOf.
    if (!stage || !check(stage->fightCount < stage->times, GlobalString::BATTLE_FIGHT_NO)) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    // An empty text means there is no limit to ask about, and the battle is entered at once.
    if (const std::string limit = m_selfModel->checkLimitStr(); !limit.empty()) {
        confirm(limit, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_EnterBattle, stageID));
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, stageID);
    m_battleModel->lastAttackBattleID = stageID;
}

void TranscriptSelWndMediator::wipeout(const AutoFightBattleVO& sweep) {
    const auto& player = m_selfModel->playerVO;
    // The conditions are tested in turn and the first failure ends the method, so the player sees
    // one refusal at most: level first, then the stage's stars, then the fights left.
    if (!player ||
        !check(player->level >= WIPEOUT_LEVEL,
               GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, WIPEOUT_LEVEL))) {
        return;
    }
    const auto stage = stageOf(sweep.id);
    if (!stage || !check(stage->comment >= WIPEOUT_STARS, GlobalString::NOT_3STAR) ||
        !check(stage->fightCount < stage->times, GlobalString::BATTLE_FIGHT_NO)) {
        return;
    }
    if (const std::string limit = m_selfModel->checkLimitStr(); !limit.empty()) {
        confirm(limit, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_AutoFightBattle, sweep));
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AutoFightBattle, sweep);
    m_battleModel->lastAttackBattleID = sweep.id;
}

void TranscriptSelWndMediator::buyCount(const std::shared_ptr<BattleVO>& stage) {
    const auto& player = m_selfModel->playerVO;
    // This is the reverse of the test in start: fights can be bought only once all are used, so
    // with 3 allowed a player who has used 2 is refused.
    if (!stage || !player || !check(stage->fightCount >= stage->times, GlobalString::BUY_BATTLE_COUNT_NO)) {
        return;
    }
    const std::int32_t price = countPrice(stage->ndayreset);
    // Gold equal to the price is enough.
    if (!check(price <= player->gold, GlobalString::GOLD_NOT_ENOUGH)) {
        return;
    }
    // The text names the purchase about to be made, hence the 1 added. After 4 purchases it offers
    // the 5th for 40, and after 5 the 6th for 100.
    confirm(GlobalString::generateString(GlobalString::BUY_BATTLE_COUNT, stage->ndayreset + 1, price),
            platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ResetHeroBattle, static_cast<std::int32_t>(stage->id)));
}

void TranscriptSelWndMediator::buyEnergy() {
    // Without a player record the click does nothing, as the confirmation is built from that
    // record.
    if (const auto& player = m_selfModel->playerVO) {
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, BattleModel::buyEnergyConfirmation(*player));
    }
}

void TranscriptSelWndMediator::previewAward(const BattleAward& award) {
    previewBattleAward(*m_dispatcher, award);
}

} // namespace vexar
