// One fight background with its music, a row of "fightbgconf".
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class FightBackgroudVO {
public:
    std::int32_t id = 0;
    // "res/sound/" and the file name, used as it stands.
    std::string musicUrl;
    // The background's symbol name.
    std::string bgUrl;
};

} // namespace vexar
