// The way back from a tower fight's result window: the city, then the activity window on its
// tower entry, then the tower window on top, each link loading its group first.
#pragma once

#include <cstdint>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class TowerReturn {
public:
    // The tower's entry in the activity window's list.
    static constexpr std::int32_t ACTIVITY_TOWER_IDX = 6;

    TowerReturn() = delete;

    static void throughCity(platform::EventDispatcher& dispatcher);
};

} // namespace vexar
