// The item groups: fixed bundles of mechs and items offered as one exchange item. Read from
// "groupconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>

namespace vexar {

class ItemConfig;
class ItemGroupVO;
class VexarConfig;

class ItemGroupConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "groupconf";
    // In a group, ids below this are mechs and the others items (the game-wide ranges put 1000
    // itself among the mechs).
    static constexpr std::int32_t FIRST_ITEM_ID = 1000;

    ItemGroupConfig();

    // The group, or null.
    std::shared_ptr<ItemGroupVO> getGroupByID(std::int32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    IdMap<std::int32_t, std::shared_ptr<ItemGroupVO>> m_dict;
};

} // namespace vexar
