// The pilots' talents, one row per talent and level, with the name, short name and description
// of the run's language and the icon of the talent's kind and level band. Pilot records and
// windows share its rows. Read from "talentconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vexar {

class TalentVO;

class TalentConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "talentconf";

    TalentConfig();

    // The talent's row, or null.
    std::shared_ptr<TalentVO> getTalentByID(std::int32_t id) const;

    // The name without its level: up to the language's level marker in English, German and
    // Spanish (empty without one), the first two characters in the Chinese editions.
    static std::string shortName(std::string_view name);

private:
    void load() override;

    std::unordered_map<std::int32_t, std::shared_ptr<TalentVO>> m_dict;
};

} // namespace vexar
