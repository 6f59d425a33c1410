// The pilot-school slot at an index the server names, or nullptr when no slot stands there.
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class RecruitVO;
class SelfModel;

std::shared_ptr<RecruitVO> recruitSlotAt(const SelfModel& self, std::int32_t index);

} // namespace vexar
