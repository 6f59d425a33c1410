/*
 * Builds PilotVO objects for the pilot commands: a configuration row gives the base, then the
 * server's values and the talents are added. Both builders return null for a pilot id the table
 * lacks, so callers must check the result or be able to hold a null.
 */
#include "commands/service/cs/pilot/PilotRecords.h"

#include "configs/PilotConfig.h"
#include "configs/TalentConfig.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "platform/log/Log.h"
#include "protocol/pilot.pb.h"

#include <string>

namespace vexar {
namespace {

// Unknown talents are not stored as null, so vecTalent can be shorter than the list of ids: three
// ids with one unknown give two entries, and positions need not match the record's.
void appendTalent(PilotVO& pilot, std::int32_t talentId, const TalentConfig& talents) {
    if (auto talent = talents.getTalentByID(talentId)) {
        pilot.vecTalent.push_back(std::move(talent));
    }
}

} // namespace

std::shared_ptr<PilotVO> pilotFromRecord(const protocol::msgPilot& record, const PilotTables& tables, PilotSource source) {
    const auto config = tables.pilots.getPilotByID(record.npilotid());
    if (!config) {
        platform::logWarning("pilot " + std::to_string(record.npilotdbid()) + " of the unknown pilot id " +
                             std::to_string(record.npilotid()) + " left out");
        return nullptr;
    }
    auto pilot = std::make_shared<PilotVO>(config.get());
    pilot->dbid = record.npilotdbid();
    pilot->washFight = record.nwashfight();
    pilot->washShot = record.nwashshot();
    pilot->washAgile = record.nwashagile();
    // For an add push these fields keep what the PilotVO constructor gave them, even if the record
    // carries values.
    if (source == PilotSource::Roster) {
        pilot->nprewashfight = record.nprewashfight();
        pilot->nprewashshot = record.nprewashshot();
        pilot->nprewashagile = record.nprewashagile();
        pilot->lock = record.bfirelock();
        // The unsigned end time is kept bit for bit, as the record's signed field holds it.
        pilot->locktime = static_cast<std::int32_t>(record.nfirelockendtime());
    }
    for (const std::int32_t talentId : record.vtalentids()) {
        appendTalent(*pilot, talentId, tables.talents);
    }
    return pilot;
}

// Sets no database id and no wash values, since the pilot is not owned yet. An unknown pilot id is
// not logged here: AllRecruitCMD stores the null in the slot, while SkipRecruitCDAckCMD keeps the
// slot's former offer.
std::shared_ptr<PilotVO> offeredPilot(std::int32_t pilotId, std::int32_t talentId, const PilotTables& tables) {
    const auto config = tables.pilots.getPilotByID(pilotId);
    if (!config) {
        return nullptr;
    }
    auto pilot = std::make_shared<PilotVO>(config.get());
    appendTalent(*pilot, talentId, tables.talents);
    return pilot;
}

} // namespace vexar
