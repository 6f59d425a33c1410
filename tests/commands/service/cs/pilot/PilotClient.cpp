/*
 * Builds the messages and the player state that the pilot tests start from. A roster goes through
 * the fake connection as message 4107, so the client's own handling fills the player's list,
 * whereas pair() writes straight into the player's lists. The alert listener has to be hooked in
 * before the base fixture starts the client, which is why SetUp() prepares it first. Alert texts
 * gather in m_alerts over the whole test, apart from the event names that heard() selects.
 */
#include "PilotClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/pilot.pb.h"
#include "services/ids/PilotIds.h"
#include "services/ids/VexarComposeIds.h"

namespace pilottest {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

void fill(protocol::msgPilot& record, const Pilot& pilot) {
    record.set_npilotdbid(pilot.dbid);
    record.set_npilotid(pilot.id);
    record.set_epilotquality(1);
    // One number serves all three wash values, and likewise the three pending ones below, so a
    // test cannot tell fight, shot and agile apart through this helper.
    record.set_nwashfight(pilot.wash);
    record.set_nwashshot(pilot.wash);
    record.set_nwashagile(pilot.wash);
    record.set_nfirelockendtime(pilot.lockEnd);
    record.set_bfirelock(pilot.lock);
    for (const std::int32_t talent : pilot.talents) {
        record.add_vtalentids(talent);
    }
    record.set_nprewashfight(pilot.pendingWash);
    record.set_nprewashshot(pilot.pendingWash);
    record.set_nprewashagile(pilot.pendingWash);
}

// Requests are listed beside the window events because they are raised as events too, under their
// message number: firing a pilot shows up as 4166.
std::vector<std::string> PilotClient::heard() const {
    return {EnumEventType::UPDATE_PILOT_LIST.name(),  EnumEventType::UPDATE_RECRUIT.name(),
            EnumEventType::SHOW_WAIT.name(),          EnumEventType::REMOVE_WAIT.name(),
            EnumEventType::ERROR_CODE.name(),         EnumEventType::SHOW_ALERT.name(),
            EnumEventType::NEXT_GUIDE.name(),         EnumEventType::SHOW_VIEWPILOT.name(),
            EnumEventType::SHOW_PILOTSTRENGTHEN.name(), EnumEventType::SHOW_SCHOOL.name(),
            EnumEventType::LOADGROUP.name(),          EnumEventType::SHOW_VIEWITEM.name(),
            EnumProto::U2CHANEL_NMID_ComposeVexar.name(), EnumProto::U2CHANEL_NMID_SplitVexar.name(),
            EnumProto::U2CHANEL_NMID_FirePilot.name(),  EnumProto::U2CHANEL_NMID_RecruitPilot.name(),
            EnumProto::U2CHANEL_NMID_RefrashRecruit.name(), EnumProto::U2CHANEL_NMID_FinishRefrash.name()};
}

void PilotClient::SetUp() {
    // Wraps a hook that a test may have set earlier instead of replacing it. The capture moves the
    // old hook out before the assignment stores the new one, and the old one runs first.
    client.beforeStartUp = [this, own = std::move(client.beforeStartUp)](platform::Container& container) {
        if (own) {
            own(container);
        }
        container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            // The event log has names only, so the text is taken from the event's data here; an
            // event with other data or a null message is passed over.
            if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>(); alert && *alert) {
                m_alerts.push_back((*alert)->message);
            }
        });
    };
    // A fatal failure in the base set-up ends this one too, before the container is used.
    ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
    selfModel = client.container()->find<vexar::SelfModel>();
}

void PilotClient::receiveRoster(std::initializer_list<Pilot> pilots, std::int32_t finished) {
    protocol::Channel2U_AllPilot part;
    for (const Pilot& pilot : pilots) {
        fill(*part.add_vpilots(), pilot);
    }
    part.set_bfinished(finished);
    receive(4107, part);
}

std::vector<std::int32_t> PilotClient::pilotIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& pilot : player->pilotVec) {
        ids.push_back(pilot->dbid);
    }
    return ids;
}

// Adds a pair to the player without any message. The pilot's id is stored whatever the lookup of
// the pilot gives, so a test can build a pair for a pilot that is not in the roster.
std::shared_ptr<vexar::VexarWithPilotVO> PilotClient::pair(std::uint32_t dbid, std::uint32_t mechDbid,
                                                           std::int32_t pilotDbid, std::int32_t troopId,
                                                           std::int32_t pos) {
    auto mech = player->getVexarByDBID(mechDbid);
    // A mech the player already owns is shared; otherwise a bare one with nothing but its id joins
    // the player's mechs, so the call can lengthen that list.
    if (!mech) {
        mech = std::make_shared<vexar::VexarVO>();
        mech->dbID = mechDbid;
        player->vexarVec.push_back(mech);
    }
    auto slot = std::make_shared<vexar::VexarWithPilotVO>();
    slot->dbID = dbid;
    slot->vexar = mech;
    slot->vexarDBID = mechDbid;
    slot->pilotDBID = static_cast<std::uint32_t>(pilotDbid);
    slot->pilot = player->getPilotByDBID(pilotDbid);
    slot->troopID = troopId;
    slot->pos = pos;
    player->vexarWithPilotVec.push_back(slot);
    // Troop 0 means no troop, and pos then has no effect on the troop lists.
    if (troopId != 0) {
        player->placeInTroop(slot);
    }
    return slot;
}

} // namespace pilottest
