/*
 * Builds the campaign's stage lists from a push that may span several parts. A flag shared by all
 * instances of the command remembers between parts whether the next one opens a new list; execute
 * reads and sets it, and a new login sets it again. Each stage joins table data with the player's
 * own progress and goes to the list of its type.
 */
#include "commands/service/cs/battle/AllBattleCMD.h"

#include "configs/BattleConfig.h"
#include "global/NewLoginHooks.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/battle.pb.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

// Set at start, by the last part of a list and by a new login; cleared by the first part.
bool& s_bFirst() {
    static bool first = true;
    // The static initialiser adds the login hook once, on the first call. Without the hook, a list
    // cut off by a new login would leave the flag false, and the next list would be appended to
    // the old stages.
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("AllBattleCMD", [] { first = true; });
    return first;
}

std::shared_ptr<BattleVO> stageOf(const protocol::msgBattleInfo& info, const BattleConfig& config) {
    const auto base = config.getBattle(static_cast<std::uint32_t>(info.nbattleid()));
    if (!base) {
        platform::logWarning("AllBattleCMD: the stage table has no stage " +
                             std::to_string(info.nbattleid()) + "; skipped");
        return nullptr;
    }
    // The progress below is written to a copy, so the table entry keeps its own values.
    auto stage = std::make_shared<BattleVO>(*base);
    stage->lastawardtime = static_cast<std::int32_t>(info.nlastawardtime());
    stage->lastfighttime = static_cast<std::int32_t>(info.nlastfighttime());
    stage->state = info.ebattlestate();
    stage->comment = info.ncomment();
    stage->fightCount = info.bfight();
    stage->ndayreset = info.ndayreset();
    return stage;
}

} // namespace

bool AllBattleCMD::startsNewList() {
    return s_bFirst();
}

void AllBattleCMD::inject(platform::Injector& injector) {
    injector.inject(m_battleModel);
    injector.inject(m_battleConf);
}

void AllBattleCMD::execute(const protocol::Channel2U_AllBattle& part) {
    bool& first = s_bFirst();
    if (first) {
        // Only the lists are emptied; their keys stay in the map, because the at() calls below
        // throw for a missing type.
        for (auto& [type, stages] : m_battleModel->dictBattleInfo) {
            stages.clear();
        }
        first = false;
    }
    for (const protocol::msgBattleInfo& info : part.vbattleid()) {
        const auto stage = stageOf(info, *m_battleConf);
        if (!stage) {
            continue;
        }
        if (auto* list = m_battleModel->battlesOfType(stage->type)) {
            list->push_back(stage);
        } else {
            platform::logWarning("AllBattleCMD: stage " + std::to_string(stage->id) + " has kind " +
                                 std::to_string(stage->type) + "; skipped");
        }
    }
    // Recomputed after every part, as any list may have grown. A list of 5 stages gives index 4;
    // an empty one gives -1, raised to 0, so 0 does not prove that a stage exists. The size is
    // made signed first, since an unsigned 0 - 1 would wrap round.
    for (std::int32_t type = BattleModel::TYPE_NORMAL; type <= BattleModel::TYPE_LEGEND; ++type) {
        const auto length = static_cast<std::int32_t>(m_battleModel->dictBattleInfo.at(type).size());
        m_battleModel->vecLastBattleIndex[static_cast<std::size_t>(type - 1)] = std::max(length - 1, 0);
    }
    // The finished list stays in the model; it is emptied only when the next list's first part
    // arrives.
    if (part.bfinished() > 0) {
        first = true;
    }
}

} // namespace vexar
