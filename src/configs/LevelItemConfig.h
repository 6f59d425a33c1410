// The level gifts ("levelitemconf"), read once at start-up after the tables their rewards come
// from: the ladder in file order and the gifts by id (of two rows with one id, the later).
#pragma once

#include "configs/ConfigReader.h"
#include "models/CityBadges.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class EquipConfig;
class GiftGroupVO;
class ItemConfig;
class LevelItemVO;
class PilotConfig;
class VexarConfig;

class LevelItemConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "levelitemconf";

    LevelItemConfig();

    std::shared_ptr<LevelItemVO> getLevelItemByID(std::int32_t id) const;
    // The gift's rewards as the gift viewer lists them: gold and silver (each only above 0), the
    // mech, the pilot (one each), then the items and equipment with their counts.
    static std::shared_ptr<GiftGroupVO> giftGroupOf(const LevelItemVO& gift);
    // Every gift's id and level, in ladder order, as the city's activity badge reads them.
    std::vector<CityBadges::LevelGift> badgeGifts() const;

    std::vector<std::shared_ptr<LevelItemVO>> vec;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    void readRewards(LevelItemVO& gift, std::string_view list) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::map<std::int32_t, std::shared_ptr<LevelItemVO>> m_dict;
};

} // namespace vexar
