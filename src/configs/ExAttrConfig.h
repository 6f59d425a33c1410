// The kinds of extra attributes (attack, defence, speed, rates, ...) that equipment pieces and
// fates refer to, by attribute type. Read from "exAttrconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vexar {

class ExAttrBaseVO;

class ExAttrConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "exAttrconf";

    ExAttrConfig();

    // The kind of that type, or null.
    std::shared_ptr<ExAttrBaseVO> getExAttrByType(std::int32_t type) const;

private:
    void load() override;

    std::unordered_map<std::int32_t, std::shared_ptr<ExAttrBaseVO>> m_dict;
};

} // namespace vexar
