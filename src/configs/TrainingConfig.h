// The training table of the evolution chamber: the training modes (hours, effect, extra silver
// rate) and one row per training slot with its unlock prices. Read from "trainingconf".
#pragma once

#include "configs/ConfigReader.h"
#include "models/vo/TrainingBaseVO.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vexar {

class TrainingConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "trainingconf";

    TrainingConfig();

    // The row of the slot index, or null.
    std::shared_ptr<TrainingBaseVO> getTrainingByIndex(std::int32_t index) const;
    // The modes in table order.
    const TrainingBaseVO::ModeList& modes() const { return *m_modes; }

private:
    void load() override;

    std::shared_ptr<TrainingBaseVO::ModeList> m_modes = std::make_shared<TrainingBaseVO::ModeList>();
    std::unordered_map<std::int32_t, std::shared_ptr<TrainingBaseVO>> m_rows;
};

} // namespace vexar
