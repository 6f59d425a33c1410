// The gift codes' reward rows ("cdkeyitemconf") by id, read once at start-up after the tables
// their rewards come from. The answer to a redeemed code shows the row it names.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class CDKeyItemVO;
class EquipConfig;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class CDKeyItemConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "cdkeyitemconf";

    CDKeyItemConfig();

    // The row, or null.
    std::shared_ptr<CDKeyItemVO> getCDKeyItemByID(std::int32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::map<std::int32_t, std::shared_ptr<CDKeyItemVO>> m_dict;
};

} // namespace vexar
