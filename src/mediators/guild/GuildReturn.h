// Back to the guild home over a fresh city: the city's group with SHOW_CITY, whose data is the
// guild's group with SHOW_GUILD, as the hall's and the supplies' close buttons go.
#pragma once

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

inline void returnToGuildHome(platform::EventDispatcher& dispatcher) {
    auto guild = ObjectPool::borrow<LoadGroupVO>();
    guild->init("guildgroup", platform::DeferredEvent(EnumEventType::SHOW_GUILD));
    auto city = ObjectPool::borrow<LoadGroupVO>();
    city->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, guild));
    dispatcher.dispatch(EnumEventType::LOADGROUP, city);
}

} // namespace vexar
