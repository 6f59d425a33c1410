#include "mediators/fight/FightWinWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/GlobalString.h"
#include "mediators/fight/FightReturn.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/EnumProto.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"

#include <type_traits>
#include <variant>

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
    if (!player || player->level < FAMILY_LEVEL) {
        FightReturn::throughCity(*m_dispatcher, FightReturn::toStageMap());
        return;
    }
    const bool newChapter = m_battleModel->bActive && checkNewChapterOpen(*m_battleModel);
    m_battleModel->bActive = false;
    FightReturn::throughCity(*m_dispatcher,
                             newChapter ? FightReturn::toFirstChapter() : FightReturn::toStageMapThroughChapters());
}

bool FightWinWndMediator::checkNewChapterOpen(BattleModel& battleModel) {
    if (!battleModel.newBattle) {
        return false;
    }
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
    if (!player || !stage ||
        !check(player->level >= RETRY_LEVEL, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, RETRY_LEVEL)) ||
        !check(stage->times - stage->fightCount != 0, GlobalString::BATTLE_NO_COUNT) ||
        !check(player->currHP >= stage->energyCost, GlobalString::NO_ENERGY)) {
        return;
    }
    const auto stageID = static_cast<std::int32_t>(stage->id);
    close();
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, stageID);
}

void FightWinWndMediator::previewAward(const FightAwardEntry& entry) {
    const std::string& ok = GlobalString::BTNNAME_OK;
    std::visit(
        [this, &ok](const auto& record) {
            using Record = typename std::decay_t<decltype(record)>::element_type;
            if (!record) {
                return;
            }
            if constexpr (std::is_same_v<Record, ItemBaseVO> || std::is_same_v<Record, CrispVO>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{record, ok});
            } else if constexpr (std::is_same_v<Record, VexarBaseVO>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS,
                                       ViewMSParam{0, ok, std::make_shared<VexarVO>(record.get())});
            } else {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                                       ViewEquipParam{std::make_shared<EquipVO>(record.get()), ok});
            }
        },
        entry.source);
}

} // namespace vexar
