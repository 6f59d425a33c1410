// One pioneer duel of the war room, with the attack steps the pioneer window plays back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class FightInfoVO;

class PioneerFightVO {
public:
    std::int32_t nattacktor = 0;
    std::int32_t ndefencer = 0;
    std::int32_t nroud = 0;
    std::int32_t nret = 0;
    std::vector<std::shared_ptr<FightInfoVO>> vecFightFrame;
};

} // namespace vexar
