/*
 * Gathers the parts of a roster in a static optional shared by all instances and touches the
 * player's list only when the last part has come. Until then, readers of the list still see the
 * former pilots.
 */
#include "commands/service/cs/pilot/AllPilotCMD.h"

#include "commands/service/cs/pilot/PilotRecords.h"
#include "configs/PilotConfig.h"
#include "configs/TalentConfig.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "protocol/pilot.pb.h"

#include <optional>

namespace vexar {
namespace {

// The pilots of the parts received so far; nothing while no roster is arriving.
std::optional<PlayerVO::List<PilotVO>>& s_vecPilot() {
    static std::optional<PlayerVO::List<PilotVO>> collected;
    // Registered once, on first use; a login before that has no collected parts to drop.
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("AllPilotCMD", [] { collected.reset(); });
    return collected;
}

} // namespace

bool AllPilotCMD::isCollecting() {
    return s_vecPilot().has_value();
}

void AllPilotCMD::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_pilotConf);
    injector.inject(m_talentConf);
}

void AllPilotCMD::execute(const protocol::Channel2U_AllPilot& part) {
    auto& collected = s_vecPilot();
    // The optional tells "nothing arriving" from "arriving but still empty", so a roster without
    // pilots also replaces the list, with an empty one.
    if (!collected) {
        collected.emplace();
    }
    const PilotTables tables{*m_pilotConf, *m_talentConf};
    for (const protocol::msgPilot& record : part.vpilots()) {
        if (auto pilot = pilotFromRecord(record, tables, PilotSource::Roster)) {
            collected->push_back(std::move(pilot));
        }
    }
    if (part.bfinished() <= 0) {
        return;
    }
    m_selfModel->playerVO->pilotVec = std::move(*collected);
    // Moving the list out leaves the optional engaged; without the reset, isCollecting would stay
    // true and the next roster would not start afresh.
    collected.reset();
    m_selfModel->sortPilot();
}

} // namespace vexar
