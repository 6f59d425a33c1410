// What the game-server login and the naming of a new role both do as the role enters the game:
// give the player record its head's pictures and load the city, which then opens.
#pragma once

#include <cstdint>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class PilotConfig;
class PlayerVO;

class RoleEntry final {
public:
    static constexpr const char* CITY_GROUP = "citygroup";

    RoleEntry() = delete;

    // The head's portrait and bust paths; both empty for 0 and for a pilot the table lacks.
    static void setHead(PlayerVO& player, const PilotConfig& pilots, std::int32_t headId);
    // LOADGROUP with "citygroup", SHOW_CITY following.
    static void loadCity(platform::EventDispatcher& dispatcher);
};

} // namespace vexar
