// The arena's daily rank rewards by rank range, in file order; the mail box offers the reward of
// the rank held at the last reward time from it. Read from "pvpawardconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class PVPAwardVO;

class PVPAwardConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "pvpawardconf";

    PVPAwardConfig();

    // The first row in file order whose range holds the rank, or null.
    std::shared_ptr<PVPAwardVO> getAward(std::int32_t rank) const;

private:
    void load() override;

    std::vector<std::shared_ptr<PVPAwardVO>> m_rows;
};

} // namespace vexar
