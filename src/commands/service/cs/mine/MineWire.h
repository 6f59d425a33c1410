// What the mine commands share in reading the server's mine messages: ids wrapped to the
// unsigned ids of the records, a holder's fields written into a mine, the event records of the
// log, and the opening of the mine map once its list is there.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class msgEvent;
class msgMineOwner;
} // namespace protocol

namespace vexar {

class MineVO;
class MsgEventVO;

class MineWire {
public:
    MineWire() = delete;

    // A wire id as the unsigned id of the records (−1 is 4294967295), and back.
    static std::uint32_t idOf(std::int32_t wire) { return static_cast<std::uint32_t>(wire); }
    static std::int32_t wireOf(std::uint32_t id) { return static_cast<std::int32_t>(id); }

    // The holder of the message into the mine: id, name ("NPC" for none when npcName), level,
    // guild, the time taken (now − seconds held), the double windows and their flag, and whether
    // the player holds it.
    static void applyOwner(MineVO& mine, const protocol::msgMineOwner& owner, double now, std::uint32_t selfID,
                           bool npcName);
    // The log's record of a server event; its mine row is named when the model takes it.
    static std::shared_ptr<MsgEventVO> eventOf(const protocol::msgEvent& event);
    // LOADGROUP "minegroup" with SHOW_MINE after it.
    static void openMineMap(platform::EventDispatcher& dispatcher);
};

} // namespace vexar
