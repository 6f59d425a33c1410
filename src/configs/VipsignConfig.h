// The VIP daily gifts ("vipsignconf"), read once at start-up after the tables their rewards come
// from: one step a row in ascending VIP level. A reward id is classed by its range (mechs to
// 1000, pilots to 2000, equipment to 3000, items to 5000, fragments above); one its table lacks,
// or a piece that is no "id,count" pair, is left out.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class CrispConfig;
class EquipConfig;
class GiftGroupVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;
class VipsignVO;

class VipsignConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "vipsignconf";

    VipsignConfig();

    // The step of a VIP level: the last of the leading rows whose level is at most it; null
    // below the first row's level or for an empty table.
    std::shared_ptr<VipsignVO> getVipsignByVIPLevel(std::int32_t vipLevel) const;

    std::vector<std::shared_ptr<VipsignVO>> vec;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    std::shared_ptr<GiftGroupVO> readRewards(std::int32_t id, std::int32_t gold, std::int32_t silver,
                                             std::string_view list) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
};

} // namespace vexar
