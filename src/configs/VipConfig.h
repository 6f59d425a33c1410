// The VIP levels with the top-up each needs and the privileges and daily limits it grants, and
// the lowest levels that open the better training and wash modes and the automatic guild-war
// sign-up. Read from "vipconf".
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class VipVO;

class VipConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "vipconf";

    using Dict = std::map<std::int32_t, std::shared_ptr<VipVO>>;

    VipConfig();

    // The level's row, or null.
    std::shared_ptr<VipVO> getVIPByID(std::int32_t level) const;
    // The first level, in ascending order, whose openRecruit equals the count; 0 when none does.
    std::int32_t findVIPByOpneRecruit(std::int32_t count) const;

    // Every level in ascending order.
    const Dict& dict() const { return m_dict; }

    // The highest level of the table; the others are the first levels, in table order, whose
    // row opens each mode (0 when no row does, and a row of level 0 leaves a later row to set
    // it).
    std::int32_t maxLevel() const { return m_maxLevel; }
    std::int32_t middleTrainLevel() const { return m_middleTrainLevel; }
    std::int32_t highTrainLevel() const { return m_highTrainLevel; }
    std::int32_t topTrainLevel() const { return m_topTrainLevel; }
    std::int32_t middleWashLevel() const { return m_middleWashLevel; }
    std::int32_t highWashLevel() const { return m_highWashLevel; }
    std::int32_t autoSignGuildWarLevel() const { return m_autoSignGuildWarLevel; }

private:
    void load() override;

    Dict m_dict;
    std::int32_t m_maxLevel = 0;
    std::int32_t m_middleTrainLevel = 0;
    std::int32_t m_highTrainLevel = 0;
    std::int32_t m_topTrainLevel = 0;
    std::int32_t m_middleWashLevel = 0;
    std::int32_t m_highWashLevel = 0;
    std::int32_t m_autoSignGuildWarLevel = 0;
};

} // namespace vexar
