// The world boss's schedule, read from the root of "bossconf": the war's length in minutes and
// the daily start hours, one slot per comma-separated piece of "begintime" in file order (no
// trimming; a missing or empty attribute is one slot at hour 0). BossWarModel computes the
// slots' instants; the activity window's boss panel lists them.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class BossTimeVO;

class BossConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "bossconf";

    BossConfig();

    // The slots in file order; empty without the table.
    const std::vector<std::shared_ptr<BossTimeVO>>& vec() const { return m_vec; }
    // The war's length in minutes; 0 without the table or its attribute.
    std::int32_t warTime() const { return m_warTime; }

private:
    void load() override;

    std::vector<std::shared_ptr<BossTimeVO>> m_vec;
    std::int32_t m_warTime = 0;
};

} // namespace vexar
