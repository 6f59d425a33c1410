// The guild battleship ("ship_npcconf"), read once at start-up: its levels by level (hit points,
// bonus, cannons, repairs; the lobby shows them) and the defenders of its own troop in file
// order (no window shows them).
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexar {

class ShipLevelVO;
class ShipNPCVO;

class ShipNPCConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "ship_npcconf";

    ShipNPCConfig();

    // The level's row, or null.
    std::shared_ptr<ShipLevelVO> getShipByLevel(std::int32_t level) const;

    // Groups in file order, defenders in order within their group.
    std::vector<std::shared_ptr<ShipNPCVO>> vec;

private:
    void load() override;
    void readDefenders(const TableRow& group);
    void readLevels(const TableRow& ship);

    std::map<std::int32_t, std::shared_ptr<ShipLevelVO>> m_levels;
};

} // namespace vexar
