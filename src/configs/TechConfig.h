// The troop technology table: one row per level, each carrying the running totals of the nine
// bonuses up to it and their effect texts. Read from "techconf" in document order, so the table
// lists its levels ascending. Also says which stage picture a level belongs to.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class TechVO;

class TechConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "techconf";
    static constexpr std::int32_t STAGE_COUNT = 8;

    // The stage picture of a level and how many of its holes burn.
    struct Stage {
        std::int32_t stage = 1;
        std::int32_t litHoles = 0;
    };

    TechConfig();

    // The level's row, or null.
    std::shared_ptr<TechVO> getTechByID(std::int32_t id) const;
    // The row after the reached one: level 1 without a reached level, null past the last.
    std::shared_ptr<TechVO> nextTech(const std::shared_ptr<TechVO>& reached) const;
    // Level 0 stands for no level.
    static Stage stageOf(std::int32_t level);

private:
    void load() override;

    std::map<std::int32_t, std::shared_ptr<TechVO>> m_dict;
};

} // namespace vexar
