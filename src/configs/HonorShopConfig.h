// The honour shop's entries in table order, each with the mech, pilot, equipment or item record
// it gives. Read once from "honorShopconf" after the tables those records come from.
#pragma once

#include "configs/ConfigReader.h"
#include "models/vo/HonorShopBaseVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class EquipConfig;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class HonorShopConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "honorShopconf";
    // The highest ids of the mechs, the pilots and the equipment; every id above is an item's.
    static constexpr std::int32_t LAST_VEXAR_ID = 1000;
    static constexpr std::int32_t LAST_PILOT_ID = 2000;
    static constexpr std::int32_t LAST_EQUIP_ID = 3000;

    HonorShopConfig();

    // Read-only after start-up.
    std::vector<std::shared_ptr<HonorShopBaseVO>> vec;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    // What the id names, as the shop's id ranges say; empty when that table has no such record.
    HonorShopGoods goodsOf(std::int32_t itemid) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
};

} // namespace vexar
