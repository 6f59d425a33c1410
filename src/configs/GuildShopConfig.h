// The guild shop's entries in table order, each with the mech, pilot, equipment, fragment or
// item record it gives, its price in contribution, its limits and the shop level it needs. Read
// once from "guildshopconf" after the tables those records come from.
#pragma once

#include "configs/ConfigReader.h"
#include "models/vo/HonorShopBaseVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class CrispConfig;
class EquipConfig;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class GuildShopConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildshopconf";
    // The id ranges, first match wins: mechs to 1000, pilots to 2000, equipment to 3000,
    // fragments from 6000 up to 7000 (not included); every other id is an item's.
    static constexpr std::int32_t LAST_VEXAR_ID = 1000;
    static constexpr std::int32_t LAST_PILOT_ID = 2000;
    static constexpr std::int32_t LAST_EQUIP_ID = 3000;
    static constexpr std::int32_t FIRST_CRISP_ID = 6000;
    static constexpr std::int32_t END_CRISP_ID = 7000;

    GuildShopConfig();

    // Read-only after start-up; duplicates kept.
    std::vector<std::shared_ptr<HonorShopBaseVO>> vecShop;

    // The first entry of that id, or null.
    std::shared_ptr<HonorShopBaseVO> getEntry(std::int32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    HonorShopGoods goodsOf(std::int32_t itemid) const;

    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
};

} // namespace vexar
