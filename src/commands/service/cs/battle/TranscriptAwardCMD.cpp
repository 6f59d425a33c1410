#include "commands/service/cs/battle/TranscriptAwardCMD.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"

#include <algorithm>

namespace vexar {
namespace {

FightAwardEntry mechEntry(const std::shared_ptr<VexarBaseVO>& mech, std::string name, std::int32_t count) {
    FightAwardEntry entry;
    entry.name = std::move(name);
    entry.count = count;
    entry.url = mech->urlSmallIcon;
    entry.ldname = "VexarSmallIcon_" + FightModel::artName(mech->url, "vexar");
    entry.source = mech;
    return entry;
}

} // namespace

void TranscriptAwardCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
    injector.inject(m_battleModel);
    injector.inject(m_itemConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_vexarConfig);
    injector.inject(m_crispConfig);
    injector.inject("mc_arrow", m_arrow);
}

void TranscriptAwardCMD::execute(const protocol::Channel2U_BattleAward& award) {
    if (m_arrow) {
        m_arrow->removeFromParent();
    }
    const auto& result = m_fightModel->fightResult;
    if (!result) {
        return;
    }
    result->exp = award.naddexp();
    result->yueli = award.naddyueli();
    result->rank = award.ncomment();
    result->silver = award.naddsilver();
    result->vecAward.emplace();
    if (m_fightModel->enemyVO) {
        m_fightModel->enemyVO->power = 0;
    }
    if (m_selfModel->playerVO) {
        m_selfModel->playerVO->power = 0;
    }
    for (const auto& item : award.vfallitems()) {
        if (auto entry = awardEntry(item)) {
            result->vecAward->push_back(std::move(*entry));
        }
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_FIGHTRESULT, result);
    passStage(award);
}

std::optional<FightAwardEntry> TranscriptAwardCMD::awardEntry(const protocol::msgFallItem& item) const {
    const std::int32_t id = item.nitemid();
    const std::int32_t count = item.nnum();
    if (id <= 1000) {
        const auto mech = id > 0 ? m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)) : nullptr;
        return mech ? std::optional(mechEntry(mech, mech->name, count)) : std::nullopt;
    }
    if (id >= 2001 && id <= 3000) {
        const auto equip = m_equipConfig->getEquipByID(id);
        if (!equip) {
            return std::nullopt;
        }
        return FightAwardEntry{equip->name, count, equip->url,
                               "EquipIcon_" + std::to_string(equip->type) + "_" + std::to_string(equip->id), equip,
                               std::nullopt};
    }
    if (id >= 3001 && id <= 4000) {
        const auto itemRow = m_itemConfig->getItemByID(id);
        if (!itemRow) {
            return std::nullopt;
        }
        return FightAwardEntry{itemRow->name, count, itemRow->url, "Item" + std::to_string(itemRow->id), itemRow,
                               std::nullopt};
    }
    if (id >= 6001 && id <= 6999) {
        const auto crisp = m_crispConfig->getCrispByID(static_cast<std::uint32_t>(id));
        if (!crisp || !crisp->vexar) {
            return std::nullopt;
        }
        FightAwardEntry entry = mechEntry(crisp->vexar, crisp->name, count);
        entry.source = crisp;
        entry.bCrisp = true;
        return entry;
    }
    return std::nullopt;
}

void TranscriptAwardCMD::passStage(const protocol::Channel2U_BattleAward& award) {
    const auto& current = m_fightModel->currBattle;
    if (!current || award.nbattleid() < 0 || static_cast<std::uint32_t>(award.nbattleid()) != current->id) {
        return;
    }
    const auto stage = m_battleModel->getBattleInfoByID(current->id);
    if (!stage) {
        return;
    }
    stage->state = EnumBattleState::battlestate_pass;
    stage->comment = std::max(stage->comment, award.ncomment());
    m_battleModel->getBattleFamily(true);
    m_dispatcher->dispatch(EnumEventType::UPDATE_BATTLE);
}

} // namespace vexar
