/*
 * Builds the record of one sweep round and passes it to the result window. Each drop is sorted by
 * its id into a range, looked up in that range's table and appended as a record of its kind. The
 * round is counted and the event sent only after every drop has been handled, so a dropped push
 * leaves no trace in the model. The stages to count come from autoFightVec, which
 * AutoFightBattleCMD fills when a sweep is accepted.
 */
#include "commands/service/cs/battle/AutoBattleAwardCMD.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/AutoBattleAwardVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/battle.pb.h"

#include <string>

namespace vexar {
namespace {

// Both ends of the fragment range are included. It is tested after the three lower ranges, so it
// applies only to ids above EQUIP_LAST.
constexpr std::int32_t kCrispFirst = 6001;
constexpr std::int32_t kCrispLast = 6999;

// The result is false in every case, which lets addReward log the failure and refuse the push in
// one return statement.
bool dropped(const char* kind, std::int32_t id) {
    platform::logError(std::string("AutoBattleAwardCMD: error_") + kind + ":" + std::to_string(id) +
                       "; the round's award is dropped");
    return false;
}

} // namespace

void AutoBattleAwardCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_battleModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_crispConfig);
    injector.inject(m_itemConfig);
}

void AutoBattleAwardCMD::execute(const protocol::Channel2U_AutoBattleAward& push) {
    // The sign is checked before the cast, because -1 would otherwise become 4294967295 and be
    // looked up as a stage id.
    auto stage = push.nbattleid() > 0 ? m_battleModel->getBattleInfoByID(static_cast<std::uint32_t>(push.nbattleid()))
                                      : nullptr;
    if (!stage) {
        platform::logWarning("AutoBattleAwardCMD: the campaign holds no stage " + std::to_string(push.nbattleid()) +
                             "; the round is shown without it");
    }
    auto award = std::make_shared<AutoBattleAwardVO>();
    award->id = push.nbattleid();
    award->battle = std::move(stage);
    award->exp = push.naddexp();
    award->yueli = push.naddyueli();
    award->silver = push.naddsilver();
    for (const protocol::msgFallItem& drop : push.vfallitems()) {
        // Leaving here discards the award with the rewards already appended to it; the sweep's
        // killnum stays as it was and no event goes out.
        if (!addReward(drop, *award)) {
            return;
        }
    }
    // The round is credited to the stages of the sweep list, not to the stage named in the push.
    // After a refused sweep the list is empty and nothing is counted.
    for (const auto& stage : m_battleModel->autoFightVec) {
        ++stage->killnum;
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_AUTO_BATTLE_AWARD, award);
}

// The range tests run upwards and the first match wins, so each branch can rely on the id being
// above the earlier limits. Changing their order would send ids to the wrong table.
bool AutoBattleAwardCMD::addReward(const protocol::msgFallItem& drop, AutoBattleAwardVO& award) const {
    const std::int32_t id = drop.nitemid();
    if (id <= ItemIdRange::VEXAR_LAST) {
        // This range has no lower limit, so 0 and negative ids land here too; they count as
        // unknown and are never cast to unsigned.
        const auto config = id > 0 ? m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)) : nullptr;
        if (!config) {
            return dropped("vex", id);
        }
        auto vexar = std::make_shared<VexarVO>(config.get());
        vexar->count = drop.nnum();
        award.itemArr.emplace_back(std::move(vexar));
    } else if (id <= ItemIdRange::PILOT_LAST) {
        const auto config = m_pilotConfig->getPilotByID(id);
        if (!config) {
            return dropped("pilot", id);
        }
        award.itemArr.emplace_back(std::make_shared<PilotVO>(config.get()));
    } else if (id <= ItemIdRange::EQUIP_LAST) {
        const auto config = m_equipConfig->getEquipByID(id);
        if (!config) {
            return dropped("equip", id);
        }
        auto equip = std::make_shared<EquipVO>(config.get());
        equip->count = drop.nnum();
        award.itemArr.emplace_back(std::move(equip));
    } else if (id >= kCrispFirst && id <= kCrispLast) {
        // An unknown fragment still reaches the final return true, so the round goes on without
        // it.
        if (auto crisp = m_crispConfig->getCrispByID(static_cast<std::uint32_t>(id))) {
            award.itemArr.emplace_back(std::move(crisp));
        } else {
            platform::logWarning("AutoBattleAwardCMD: the fragment table has no fragment " +
                                 std::to_string(id) + "; left out");
        }
    } else {
        // Everything else above EQUIP_LAST is an ordinary item: there, 6999 is still looked up as
        // a fragment but 7000 as an item.
        const auto config = m_itemConfig->getItemByID(id);
        if (!config) {
            return dropped("item", id);
        }
        auto item = std::make_shared<ItemVO>(config.get());
        item->count = drop.nnum();
        award.itemArr.emplace_back(std::move(item));
    }
    return true;
}

} // namespace vexar
