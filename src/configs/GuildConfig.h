// The guild levels, each with the most members a guild of that level takes. Read once from
// "guildconf"; the guild model looks a guild's level row up when it fills the guild's record.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class GuildVO;

class GuildConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildconf";

    GuildConfig();

    // The row of that guild level, or null.
    std::shared_ptr<GuildVO> getGuildByID(std::int32_t level) const;

private:
    void load() override;

    std::map<std::int32_t, std::shared_ptr<GuildVO>> m_dict;
};

} // namespace vexar
