/*
 * Handles the buttons of the victory window and decides where a won fight leads. goBack() sends a
 * campaign win to backToCampaign(), which tries its cases in a fixed order: tutorial, low level,
 * new chapter, then the usual way through the chapters. Other kinds go where
 * FightReturn::toFeatureOf() points. retry() closes the window only after its checks have passed,
 * so a refused retry leaves it open.
 */
#include "mediators/fight/FightWinWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalString.h"
#include "mediators/common/BattleAwardPreview.h"
#include "mediators/fight/FightReturn.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/BattleIds.h"

namespace vexar {

FightWinWndMediator::FightWinWndMediator() {
    onClick(FightWinWnd::CLICK_RIGHT, [this] { goBack(); });
    onClick(FightWinWnd::CLICK_LEFT, [this] { retry(); });
    onClick(FightWinWnd::CLICK_AWARD, [this](const FightAwardEntry& entry) { previewAward(entry); });
}

void FightWinWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
}

void FightWinWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FIGHTRESULT, [this](const std::shared_ptr<FightResultVO>& result) {
        if (view()) {
            view()->setData(result);
        }
    });
    wiring.on(EnumEventType::REMOVE_FIGHT_RESULT, [this] { close(); });
}

void FightWinWndMediator::close() {
    closeView({.release = true});
}

void FightWinWndMediator::goBack() {
    // Read before close(), since the window is what holds the result.
    const auto result = view() ? view()->result() : nullptr;
    close();
    const std::int32_t type = result ? result->type : 0;
    if (type == EnumFightType::TRANSCRIPT) {
        backToCampaign();
        return;
    }
    FightReturn::throughCity(*m_dispatcher, FightReturn::toFeatureOf(type));
}

void FightWinWndMediator::backToCampaign() {
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    const auto& player = m_selfModel->playerVO;
    // The tutorial's next step points at the city's egg button, which the stage map would cover.
    if (player && player->freshtask == EnumGuideStep::CLICK_ENTEREGG) {
        FightReturn::throughCity(*m_dispatcher, nullptr);
        return;
    }
    // A missing player is treated like a low level. With FAMILY_LEVEL at 4, level 3 goes straight
    // to the stage map and level 4 continues below.
    if (!player || player->level < FAMILY_LEVEL) {
        FightReturn::throughCity(*m_dispatcher, FightReturn::toStageMap());
        return;
    }
    // bActive works as a one-time mark: it is read first and then cleared whatever the outcome, so
    // later wins take the usual way until it is set again.
    const bool newChapter = m_battleModel->bActive && checkNewChapterOpen(*m_battleModel);
    m_battleModel->bActive = false;
    FightReturn::throughCity(*m_dispatcher,
                             newChapter ? FightReturn::toFirstChapter() : FightReturn::toStageMapThroughChapters());
}

bool FightWinWndMediator::checkNewChapterOpen(BattleModel& battleModel) {
    if (!battleModel.newBattle) {
        return false;
    }
    // The first chapter of state 0 within a family of state 0 decides, and the search stops there.
    // A state 0 family without such a chapter does not end the search; the next family is tried.
    for (const auto& family : battleModel.getBattleFamily()) {
        if (!family || family->state != 0) {
            continue;
        }
        for (const auto& chapter : family->vecChapter) {
            if (chapter && chapter->state == 0) {
                return !chapter->bPassOne;
            }
        }
    }
    return false;
}

void FightWinWndMediator::retry() {
    const auto& player = m_selfModel->playerVO;
    const auto& stage = m_fightModel->currBattle;
    // The order matters: the pointers are tested before they are used, and the first failing check
    // ends the chain, so at most one of the three messages is raised.
    if (!player || !stage ||
        !check(player->level >= RETRY_LEVEL, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, RETRY_LEVEL)) ||
        !check(stage->times - stage->fightCount != 0, GlobalString::BATTLE_NO_COUNT) ||
        !check(player->currHP >= stage->energyCost, GlobalString::NO_ENERGY)) {
        return;
    }
    // stage is a reference into the fight model, so the id is copied out before the window closes
    // and the request is dispatched.
    const auto stageID = static_cast<std::int32_t>(stage->id);
    close();
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, stageID);
}

void FightWinWndMediator::previewAward(const FightAwardEntry& entry) {
    previewBattleAward(*m_dispatcher, entry.source);
}

} // namespace vexar
