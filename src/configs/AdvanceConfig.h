// The advance steps of each mech quality: what a step needs (mech level, silver, bag
// materials, possibly a second mech) and the stat rate it brings. Read from "advanceconf".
#pragma once

#include "configs/ConfigReader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace vexar {

class AdvanceVO;
class EquipConfig;
class ItemConfig;

class AdvanceConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "advanceconf";
    static constexpr std::int32_t QUALITY_COUNT = 5;

    AdvanceConfig();

    // The step of that quality (1 to 5) reaching that advance level, or null.
    std::shared_ptr<AdvanceVO> getAdvanceByLv(std::int32_t quality, std::int32_t level) const;

private:
    using Dict = std::unordered_map<std::int32_t, std::shared_ptr<AdvanceVO>>;

    void injectTables(platform::Injector& injector) override;
    void load() override;
    // The bag items of a cost list: only ids above 3000 count, each with its count, also when
    // the item table lacks the id.
    void readMaterials(AdvanceVO& advance, std::string_view cost) const;

    // Not read while loading; it keeps this table registered after the equipment table, as
    // the start-up order has it.
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::array<Dict, QUALITY_COUNT> m_dicts;
};

} // namespace vexar
