// The mine table "mineconf": one row per mine kind, keyed by its id, read once at start-up. The
// table's attribute "type2" holds the product and "type3" the size, so they land crosswise.
#pragma once

#include "configs/ConfigReader.h"
#include "models/vo/MineBaseVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

class MineConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "mineconf";

    MineConfig();

    // The row of that id, or null.
    std::shared_ptr<const MineBaseVO> getMineByID(std::int32_t id) const;

private:
    void load() override;

    IdMap<std::int32_t, std::shared_ptr<const MineBaseVO>> m_dict;
};

} // namespace vexar
