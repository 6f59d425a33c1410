// The troop level table: how high a player must be to have a number of members in the main
// troop. Read from "embattleconf"; the troop request checks a change against it.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <optional>

namespace vexar {

class EmbattleConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "embattleconf";

    EmbattleConfig();

    // The level needed for that many members; nothing when no row names the count.
    std::optional<std::int32_t> levelFor(std::int32_t count) const;

    // Member count to level; a later row for the same count replaces an earlier one.
    std::map<std::int32_t, std::int32_t> dict;

private:
    void load() override;
};

} // namespace vexar
