// The offers of the mech exchange, in table order, each looked up in the table its id's range
// names. Read from "exchangeconf"; the exchange window lists them.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class CrispConfig;
class EquipConfig;
class ExchangeVexarVO;
class ItemConfig;
class ItemGroupConfig;
class PilotConfig;
class VexarConfig;

class ExchangeVexConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "exchangeconf";
    // The highest id of each kind of thing offered; fragments lie above the item groups. These
    // ranges are this table's own.
    static constexpr std::int32_t LAST_VEXAR_ID = 1000;
    static constexpr std::int32_t LAST_PILOT_ID = 2000;
    static constexpr std::int32_t LAST_EQUIP_ID = 3000;
    static constexpr std::int32_t LAST_ITEM_ID = 4000;
    static constexpr std::int32_t LAST_GROUP_ID = 6000;

    ExchangeVexConfig();

    const std::vector<std::shared_ptr<ExchangeVexarVO>>& vec() const { return m_vec; }
    // The first offer of a thing with that id, or null.
    std::shared_ptr<ExchangeVexarVO> getExchangeByVexarID(std::int32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<ItemGroupConfig> m_groupConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
    std::vector<std::shared_ptr<ExchangeVexarVO>> m_vec;
};

} // namespace vexar
