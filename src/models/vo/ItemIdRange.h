// How a bare reward, drop, price or shop id names what it gives. Every reader applies bounds of
// its own; these are the common partition and the currency codes that readers test first.
#pragma once

#include <cstdint>
#include <optional>

namespace vexar {

class ItemIdRange final {
public:
    ItemIdRange() = delete;

    static constexpr std::int32_t VEXAR_FIRST = 1;
    static constexpr std::int32_t VEXAR_LAST = 1000;
    static constexpr std::int32_t PILOT_FIRST = 1001;
    static constexpr std::int32_t PILOT_LAST = 2000;
    static constexpr std::int32_t EQUIP_FIRST = 2001;
    static constexpr std::int32_t EQUIP_LAST = 3000;
    static constexpr std::int32_t ITEM_FIRST = 3001;
    static constexpr std::int32_t ITEM_LAST = 5000;
    static constexpr std::int32_t CRISP_FIRST = 5001;

    // Currency codes. A currency reward has no record.
    static constexpr std::int32_t GOLD_ID = 8000;
    static constexpr std::int32_t SILVER_ID = 8001;
    static constexpr std::int32_t ENERGY_ID = 8002;
    static constexpr std::int32_t YUELI_ID = 8003;
    // Honour in the item-open answers, prestige in the guild-war awards.
    static constexpr std::int32_t HONOR_ID = 8004;
    // Item-open answers only.
    static constexpr std::int32_t FRIENDPOINT_ID = 8005;
    // Guild-war awards only.
    static constexpr std::int32_t GUILDDEVOTE_ID = 8006;

    // The EnumGiftType of an id in the common partition: VEXAR, PILOT, EQUIP, ITEM, or CRISP from
    // 5001 up (currency codes included, for readers that do not test them first); nothing below 1.
    static std::optional<std::int32_t> commonKind(std::int32_t id);
};

} // namespace vexar
