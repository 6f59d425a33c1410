// One building of the player's guild: its table row and level (BuildVO) and the guild it
// belongs to. GuildModel::vecBuild holds one per building type.
#pragma once

#include "models/vo/BuildVO.h"

#include <cstdint>

namespace vexar {

class GuildBuildVO : public BuildVO {
public:
    explicit GuildBuildVO(const BuildBaseVO* config = nullptr) : BuildVO(config) {}

    std::int32_t nguilddbid = 0;
};

} // namespace vexar
