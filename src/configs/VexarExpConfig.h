// The mech experience ladder: for each level, the total experience at which a mech of each
// quality reaches it. Read from "vexarexpconf", whose rows list the levels from 1 upwards.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class VexarExpVO;

class VexarExpConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "vexarexpconf";

    VexarExpConfig();

    // The row at that position (level - 1 for where a level begins), the position clamped into
    // the table; null when the table has no rows.
    std::shared_ptr<VexarExpVO> getMaxExp(std::int32_t position) const;
    // The level that an experience total reaches at a quality (1 to 5): a total equal to a
    // level's threshold has reached it. 0 without rows and for a quality outside 1 to 5.
    std::int32_t getMaxLevel(std::int32_t exp, std::int32_t quality) const;

private:
    void load() override;

    // Position p holds level p + 1.
    std::vector<std::shared_ptr<VexarExpVO>> m_rows;
};

} // namespace vexar
