// The advance bonuses: each a named bonus to one stat, unlocked by an advance level of a plan.
// Read from "advanceidconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>

namespace vexar {

class AdvanceidVO;

class AdvanceidConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "advanceidconf";

    AdvanceidConfig();

    // The bonus, or null.
    std::shared_ptr<AdvanceidVO> getAdvanceByID(std::int32_t id) const;

private:
    void load() override;

    IdMap<std::int32_t, std::shared_ptr<AdvanceidVO>> m_dict;
};

} // namespace vexar
