// The tower's floors, read once from "floorbattleconf": by id, and in file order (floors 1, 2, 3
// … without gaps) for the tower window, which steps through them by position.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexar {

class AttributeName;
class EquipConfig;
class FloorBattleVO;
class ItemConfig;
class PilotConfig;
class TableRow;
class VexarConfig;

class FloorBattleConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "floorbattleconf";

    FloorBattleConfig();

    // The floor, or null.
    std::shared_ptr<FloorBattleVO> getFloorBattleByID(std::int32_t id) const;
    // Every floor in file order, each id once: a repeated id's later row stands where its first
    // row stood, the record the lookup gives.
    const std::vector<std::shared_ptr<FloorBattleVO>>& vec() const { return m_vec; }

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    std::shared_ptr<FloorBattleVO> readFloor(const TableRow& row, const AttributeName& nameAttribute) const;
    void readRobot(const TableRow& row, FloorBattleVO& floor) const;
    void readAwards(const TableRow& row, FloorBattleVO& floor) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::unordered_map<std::int32_t, std::shared_ptr<FloorBattleVO>> m_dict;
    std::vector<std::shared_ptr<FloorBattleVO>> m_vec;
};

} // namespace vexar
