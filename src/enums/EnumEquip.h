// Equipment slot kinds: the index of a mech's equipment slot and of the player's equipment lists.
// ALL is no slot but the list of every piece the player owns, so lists by kind have ALL + 1
// entries and a mech has ALL slots. Server messages number a kind from 1 (kind + 1).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vexar {

class EnumEquip final {
public:
    EnumEquip() = delete;

    // Feeds attack.
    static constexpr std::int32_t WEAPON = 0;
    // Feeds near defence.
    static constexpr std::int32_t NEARMECHA = 1;
    // Feeds far defence.
    static constexpr std::int32_t FARMECHA = 2;
    // Feeds speed.
    static constexpr std::int32_t POWER = 3;
    // Feeds HP.
    static constexpr std::int32_t ENERGY = 4;
    static constexpr std::int32_t ALL = 5;

    static constexpr std::size_t SLOT_COUNT = ALL;
    static constexpr std::size_t LIST_COUNT = ALL + 1;
};

} // namespace vexar
