/*
 * Gathers the pair list over several messages while filling the troops as each part comes. The
 * gathered pairs live in a function-level static, so they outlast a single execute call. Until the
 * last part, PlayerVO has new troops beside its old pair list.
 */
#include "commands/service/cs/formation/AllVexarWithPilotCMD.h"

#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/formation.pb.h"

#include <optional>
#include <string>

namespace vexar {
namespace {

// The pairs of the parts received so far; nothing while no series is arriving.
std::optional<PlayerVO::List<VexarWithPilotVO>>& s_vecVexarWithPilot() {
    static std::optional<PlayerVO::List<VexarWithPilotVO>> collected;
    // The static initializer registers the login hook once, on the first call, however often the
    // accessor runs.
    [[maybe_unused]] static const bool hooked =
        NewLoginHooks::add("AllVexarWithPilotCMD", [] { collected.reset(); });
    return collected;
}

} // namespace

void AllVexarWithPilotCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_pilotConf);
}

void AllVexarWithPilotCMD::execute(const protocol::Channel2U_AllVexar& part) {
    const auto player = m_selfModel->playerVO;
    auto& collected = s_vecVexarWithPilot();
    // An unset value marks the start of a series. Clearing on later parts too would throw out the
    // pairs already placed by earlier ones.
    if (!collected) {
        collected.emplace();
        player->clearTroops();
    }
    for (const protocol::msgVexar& record : part.vvexars()) {
        // Position 0 means that the pair stands in no troop, so placement isn't tried and nothing
        // is logged.
        auto pair = VexarWithPilotVO::fromWire(record, *player, m_pilotConf->defaultPilot());
        // A pair outside the troops' positions is kept in the list and placed nowhere.
        if (pair->pos != 0 && !player->placeInTroop(pair)) {
            platform::logWarning("AllVexarWithPilotCMD: pair " + std::to_string(pair->dbID) +
                                 " names troop " + std::to_string(pair->troopID) + " position " +
                                 std::to_string(pair->pos) + "; it stands in no troop");
        }
        // The move leaves pair null, so this comes after placement and logging.
        collected->push_back(std::move(pair));
    }
    if (part.bfinished() > 0) {
        player->vexarWithPilotVec = std::move(*collected);
        // Moving the list out leaves the optional set, though its content is gone. Without the
        // reset the next series would pass for a continuation and wouldn't clear the troops.
        collected.reset();
        m_selfModel->orderVexarByPower();
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_SELFINFO, player);
    m_dispatcher->dispatch(EnumEventType::UPDATE_FORMATION);
}

} // namespace vexar
