// The guild-war rank bonus rows ("guildWarRankBonusconf") in file order, read once at start-up.
#pragma once

#include "configs/ConfigReader.h"

#include <memory>
#include <vector>

namespace vexar {

class GuildWarRankBonusVO;

class GuildWarRankBonusConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildWarRankBonusconf";

    GuildWarRankBonusConfig();

    std::vector<std::shared_ptr<GuildWarRankBonusVO>> vec;

private:
    void load() override;
};

} // namespace vexar
