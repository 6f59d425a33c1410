// The player's level ladder: the total experience at which each level ends and the next
// begins. Read from "userlvconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexar {

class PlayerExpConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "userlvconf";
    // What the last level needs: no total reaches past it.
    static constexpr std::int32_t UNREACHABLE = 2147483647;

    PlayerExpConfig();

    // The total at which the level ends: 0 without the table and for levels below 1, UNREACHABLE
    // from the table's row count on, else the level's "exp" (0 when no row names the level).
    // getMaxExp(L) - getMaxExp(L - 1) is what level L spans.
    std::int32_t getMaxExp(std::int32_t level) const;

private:
    void load() override;

    // Entry L - 1 for level L; nothing while no table has been read.
    std::optional<std::vector<std::int32_t>> m_exp;
};

} // namespace vexar
