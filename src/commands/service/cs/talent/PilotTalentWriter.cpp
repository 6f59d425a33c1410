/*
 * Looks up each id of an answer and lays the talents found over the pilot's list from its start.
 */
#include "commands/service/cs/talent/PilotTalentWriter.h"

#include "configs/TalentConfig.h"
#include "models/vo/PilotVO.h"
#include "models/vo/TalentVO.h"

#include <google/protobuf/repeated_field.h>

namespace vexar {

void PilotTalentWriter::write(PilotVO& pilot, const google::protobuf::RepeatedField<std::int32_t>& ids,
                              const TalentConfig& talents, bool emptyFirst) {
    if (emptyFirst) {
        pilot.vecTalent.clear();
    }
    // Counts talents written, not ids read, so an unknown id leaves no gap: ids 7, 99, 8 with 99
    // unknown fill positions 0 and 1.
    std::size_t position = 0;
    for (const std::int32_t id : ids) {
        auto talent = talents.getTalentByID(id);
        if (!talent) {
            continue;
        }
        if (position < pilot.vecTalent.size()) {
            pilot.vecTalent[position] = std::move(talent);
        } else {
            pilot.vecTalent.push_back(std::move(talent));
        }
        ++position;
    }
}

} // namespace vexar
