// The way back from a tower fight's result window: the city, then the activity window on its
// tower entry, then the tower window on top, each link loading its group first.
#pragma once

namespace platform {
class EventDispatcher;
}

namespace vexar {

class TowerReturn {
public:
    TowerReturn() = delete;

    static void throughCity(platform::EventDispatcher& dispatcher);
};

} // namespace vexar
