// The bag items (props, materials, gift packs, talent and fragment items) with their texts and
// icons. Read from "itemresconf" (the icon paths) and then "itemconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vexar {

class ItemBaseVO;

class ItemConfig : public ConfigReader {
public:
    static constexpr const char* ART_LOADER = "itemresconf";
    static constexpr const char* LOADER = "itemconf";

    ItemConfig();

    // The item's row, or null.
    std::shared_ptr<ItemBaseVO> getItemByID(std::int32_t id) const;

private:
    using ArtPaths = IdMap<std::int32_t, std::string>;

    void load() override;
    ArtPaths readArtPaths();
    // The first run of decimal digits in a name, as a number; 0 when it has none.
    static std::int32_t levelOf(std::string_view name);

    IdMap<std::int32_t, std::shared_ptr<ItemBaseVO>> m_dict;
};

} // namespace vexar
