/*
 * Brings up a whole client and gives its tests plain views of the troops. SetUp plants its
 * listeners ahead of the client's start and then looks up the self model. receivePairs feeds the
 * mech and pair pushes and throws away the events they raise, so a test's next events() begins
 * with its own actions. The troop getters read the same player that those pushes fill.
 */
#include "FormationClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/formation.pb.h"
#include "protocol/vexar.pb.h"
#include "services/ids/FormationIds.h"

namespace formationtest {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

std::vector<std::string> FormationClient::heard() const {
    return {EnumEventType::SHOW_WAIT.name(),         EnumEventType::REMOVE_WAIT.name(),
            EnumEventType::ERROR_CODE.name(),        EnumEventType::SHOW_ALERT.name(),
            EnumEventType::UPDATE_FORMATION.name(),  EnumEventType::UPDATE_FORMATION_HELP.name(),
            EnumEventType::UPDATE_TECH.name(),       EnumEventType::NEXT_GUIDE.name(),
            EnumEventType::SHOW_ZHANLIEFFECT.name(), EnumProto::U2CHANEL_NMID_TroopVexar.name(),
            EnumProto::U2CHANEL_NMID_SetHelpTroopVexar.name(),
            EnumProto::U2CHANEL_NMID_ActiveHelpTroopPos.name()};
}

void FormationClient::SetUp() {
    // The hook must be assigned before the base SetUp below runs, or the listeners would not be in
    // place for the start.
    client.beforeStartUp = [this](platform::Container& container) {
        container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            // Both the outer pointer and the shared_ptr behind it are tested, so an alert without
            // a MessageVO records nothing.
            if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>(); alert && *alert) {
                m_alerts.push_back((*alert)->message);
            }
        });
        container.dispatcher().addEventListener(EnumEventType::SHOW_ZHANLIEFFECT.name(), [this](const platform::Event& event) {
            m_powers.push_back(*event.as(EnumEventType::SHOW_ZHANLIEFFECT));
        });
    };
    ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
    selfModel = client.container()->find<vexar::SelfModel>();
}

void FormationClient::receivePairs(std::initializer_list<Pair> pairs) {
    protocol::Channel2U_AllOrganism mechs;
    protocol::Channel2U_AllVexar troops;
    for (const Pair& pair : pairs) {
        auto* mech = mechs.add_vorganisms();
        // Pair 11 gets mech 1011, and the same sum in norganismdbid below ties the two records
        // together.
        mech->set_ndbid(pair.dbid + 1000);
        mech->set_nid(pair.mechId);
        mech->set_equality(3);
        mech->set_nlevel(pair.level);
        auto* record = troops.add_vvexars();
        record->set_ndbid(pair.dbid);
        record->set_norganismdbid(pair.dbid + 1000);
        record->set_epos(pair.pos);
        record->set_ntroopid(pair.troop);
        record->set_ntrainmode(1);
    }
    mechs.set_bfinished(1);
    troops.set_bfinished(1);
    // The mechs go first, so the pair records refer to mechs that were already sent.
    receive(4108, mechs);
    receive(4109, troops);
    events();
}

namespace {

template <typename Slots> std::vector<std::uint32_t> idsOf(const Slots& slots) {
    std::vector<std::uint32_t> ids;
    for (const auto& slot : slots) {
        // Empty slots keep their place as 0, so index 4 is always position 5.
        ids.push_back(slot ? slot->dbID : 0);
    }
    return ids;
}

} // namespace

std::vector<std::uint32_t> FormationClient::mainTroop() const {
    return idsOf(player->troopVec1);
}

std::vector<std::uint32_t> FormationClient::helpTroop() const {
    return idsOf(player->troopVec3);
}

std::shared_ptr<vexar::VexarWithPilotVO> FormationClient::pairOf(std::uint32_t dbid) const {
    return player->getVexarWithPilotByDBID(dbid);
}

} // namespace formationtest
