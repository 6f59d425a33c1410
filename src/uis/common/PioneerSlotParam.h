// What SHOW_GUILDMEMBERSELECT carries: the pioneer slot of the formation window that the guild
// leader pressed and the war member who holds it now (null for an empty slot).
#pragma once

#include <cstdint>
#include <memory>

namespace vexar {

class GuildMemberVO;

struct PioneerSlotParam {
    std::int32_t index = 0;
    std::shared_ptr<GuildMemberVO> data;
};

} // namespace vexar
