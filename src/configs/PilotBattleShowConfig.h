// The pilot shown with an enemy unit of a mech in fights, in place of the one the server sent.
// Read from "pilotbattleshowconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <unordered_map>

namespace vexar {

class PilotBattleShowConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "pilotbattleshowconf";
    static constexpr std::int32_t NO_PILOT = -1;

    PilotBattleShowConfig();

    // The pilot id of the mech's row, or NO_PILOT. Callers use only an id above 0.
    std::int32_t getPilot(std::int32_t vexarId) const;

private:
    void load() override;

    std::unordered_map<std::int32_t, std::int32_t> m_dict;
};

} // namespace vexar
