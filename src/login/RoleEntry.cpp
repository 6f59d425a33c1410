/*
 * Fills in the player's head pictures and starts the city load as a role enters the game.
 */
#include "login/RoleEntry.h"

#include "common/LoadGroupVO.h"
#include "configs/PilotConfig.h"
#include "enums/EnumEventType.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void RoleEntry::setHead(PlayerVO& player, const PilotConfig& pilots, std::int32_t headId) {
    player.iconID = headId;
    const auto pilot = headId != 0 ? pilots.getPilotByID(headId) : nullptr;
    // Both paths are written even without a pilot, so the pictures of an earlier head do not stay
    // behind.
    player.iconUrl = pilot ? pilot->url : std::string();
    player.iconBustUrl = pilot ? pilot->urlBust : std::string();
}

void RoleEntry::loadCity(platform::EventDispatcher& dispatcher) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // SHOW_CITY is not raised here but travels inside the request, which must be filled before it
    // is dispatched.
    request->init(CITY_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_CITY, nullptr));
    dispatcher.dispatch(EnumEventType::LOADGROUP, request);
}

} // namespace vexar
