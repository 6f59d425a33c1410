// The fight backgrounds with their music, by background id. Read from "fightbgconf"; the fight
// screen asks for a campaign stage's background, 3 in the arena and 2 in every other fight.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vexar {

class FightBackgroudVO;

class FightBgConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "fightbgconf";

    FightBgConfig();

    // The background, or null.
    std::shared_ptr<FightBackgroudVO> getBackgroundVO(std::int32_t id) const;

private:
    void load() override;

    std::unordered_map<std::int32_t, std::shared_ptr<FightBackgroudVO>> m_dict;
};

} // namespace vexar
