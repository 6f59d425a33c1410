// One war event in force: the table row's fields copied in, with its end, the guild that set it
// off and the points it affects.
#pragma once

#include "models/vo/GuildWarEventBaseVO.h"

#include <cstdint>
#include <vector>

namespace vexar {

class GuildWarEventVO : public GuildWarEventBaseVO {
public:
    // Copies the seven fields of the row; without one they stay zero or empty.
    explicit GuildWarEventVO(const GuildWarEventBaseVO* base = nullptr) {
        if (base) {
            static_cast<GuildWarEventBaseVO&>(*this) = *base;
        }
    }

    std::int32_t nendtime = 0;
    std::int32_t noriguild = 0;
    std::vector<std::int32_t> vtiles;
};

} // namespace vexar
