// An advance plan: the bonus that each advance level unlocks. Every mech configuration names its
// plan; the stat model walks it up to the mech's advance level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class AdvanceidVO;

class AdvancePlanVO {
public:
    std::int32_t id = 0;
    // Entry i is the bonus of advance level i + 1; null where the bonus table lacks the id, so
    // the later entries keep their levels.
    std::vector<std::shared_ptr<AdvanceidVO>> vecAdvance;
};

} // namespace vexar
