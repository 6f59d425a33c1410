// The pilots' talents, one row per talent and level: the records pilots hold (shared, never
// changed after loading), with the name, short name and description of the client's language and
// the icon of the talent's type and level band. Read from "talentconf".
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

    // The talent of that id, or null.
    std::shared_ptr<TalentVO> getTalentByID(std::int32_t id) const;

    // The name without its level in the language: the part before " Level" ("en"), " Lv." ("de")
    // or " Nvl." ("es"), empty when the marker is missing; the first two characters elsewhere.
    static std::string shortName(std::string_view name, std::string_view language);
    // The icon band of a level: 1 for levels 1 and 2, 2 for 3 and 4, up to 5 for 9 and 10.
    static std::int32_t iconBand(std::int32_t level);

private:
    void load() override;

    std::unordered_map<std::int32_t, std::shared_ptr<TalentVO>> m_dict;
};

} // namespace vexar
