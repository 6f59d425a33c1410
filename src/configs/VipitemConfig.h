// The bundles of the VIP gift packs by pack id (an item of type 12 names its pack in its param):
// silver, pilots, mechs, then the equipment and items of the row's list, each in the order
// written. Read from "vipitemconf"; the opening of a pack shows its bundle in the gift viewer.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace vexar {

class EquipConfig;
class GiftGroupVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class VipitemConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "vipitemconf";

    VipitemConfig();

    // The bundle of the pack, or null; a shared record that callers only read.
    std::shared_ptr<GiftGroupVO> getVipItemByID(std::int32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    void addPilots(GiftGroupVO& bundle, std::string_view ids) const;
    void addMechs(GiftGroupVO& bundle, std::string_view ids) const;
    void addThings(GiftGroupVO& bundle, std::string_view pairs) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::map<std::int32_t, std::shared_ptr<GiftGroupVO>> m_dict;
};

} // namespace vexar
