// The guild buildings by type (0 hall, 1 supplies, 2 shop, 3 battleship), each with its name
// and help text in the client's language and one row per level: the prosperity and the guild
// level the next level-up needs. Read once from "guildbuildconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class BuildBaseVO;

class GuildBuildConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildbuildconf";

    GuildBuildConfig();

    // The building of that type, or null.
    std::shared_ptr<BuildBaseVO> getBuildByID(std::int32_t type) const;

private:
    void load() override;

    std::map<std::int32_t, std::shared_ptr<BuildBaseVO>> m_dict;
};

} // namespace vexar
