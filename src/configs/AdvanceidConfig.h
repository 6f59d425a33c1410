// The advance bonuses: each a named bonus to one stat, unlocked by an advance level of a plan.
// Read from "advanceidconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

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

    std::unordered_map<std::int32_t, std::shared_ptr<AdvanceidVO>> m_dict;
};

} // namespace vexar
