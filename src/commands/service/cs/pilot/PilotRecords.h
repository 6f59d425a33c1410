// Pilot records built from what the server names: an owned pilot from its wire record (the
// roster keeps the pending wash and the fire lock, the add push does not), and the pilot a school
// slot offers (a configuration with one talent at most). An owned pilot whose id the pilot table
// lacks is logged and left out, since nothing could draw or price it; an unknown talent id is
// left out silently.
#pragma once

#include <cstdint>
#include <memory>

namespace protocol {
class msgPilot;
}

namespace vexar {

class PilotConfig;
class PilotVO;
class TalentConfig;

struct PilotTables {
    const PilotConfig& pilots;
    const TalentConfig& talents;
};

enum class PilotSource { Roster, AddPush };

// The owned pilot, or nullptr (logged) when the pilot table lacks its id.
std::shared_ptr<PilotVO> pilotFromRecord(const protocol::msgPilot& record, const PilotTables& tables, PilotSource source);

// The offered pilot, or nullptr when the pilot table lacks the id.
std::shared_ptr<PilotVO> offeredPilot(std::int32_t pilotId, std::int32_t talentId, const PilotTables& tables);

} // namespace vexar
