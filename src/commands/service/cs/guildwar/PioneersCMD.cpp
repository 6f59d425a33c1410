/*
 * Rebuilds the whole pioneer stage of the war room from one push: both sides' pioneers with their
 * troops, then the duels as steps that can be replayed. execute fills the slots and the own id
 * list first, because makeDuel reads that list to tell the sides apart and makeStep points into
 * the troops that makePioneer built. The room and the id list live in the war model, and the event
 * goes out once all of it is in place.
 */
#include "commands/service/cs/guildwar/PioneersCMD.h"

#include "configs/PilotBattleShowConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumAttackState.h"
#include "enums/EnumEventType.h"
#include "models/FightModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PioneerFightVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guildwarroom.pb.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::size_t SLOTS = 3;
constexpr std::int32_t TROOP_SIZE = 9;

// Guards the index pos - 1 used by unitAt and makePioneer: 1 and 9 pass, 0 and 10 do not. Without
// it, position 0 would turn into a huge unsigned index.
bool onGrid(std::int32_t pos) { return pos >= 1 && pos <= TROOP_SIZE; }

// The unit at the troop position of the pioneer, or none for a position off the grid.
std::shared_ptr<VexarWithPilotVO> unitAt(const GuildMemberVO& pioneer, std::int32_t pos) {
    // Positions count from 1 and the troop from 0, so position 1 reads index 0 and position 9
    // index 8. The result is also null where the pioneer has no unit, and otherwise it is the
    // troop's own object, not a copy.
    return onGrid(pos) ? pioneer.vecTroop[static_cast<std::size_t>(pos - 1)] : nullptr;
}

// Each side keeps three slots: a fourth pioneer is dropped with a line in the log.
template <typename Records> std::size_t slotsOf(const Records& records, const char* side) {
    if (static_cast<std::size_t>(records.size()) > SLOTS) {
        platform::logWarning(std::string("PioneersCMD: ") + side + " beyond the third are dropped");
    }
    return std::min(SLOTS, static_cast<std::size_t>(records.size()));
}

} // namespace

void PioneersCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildWarModel);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_battleShowConfig);
}

void PioneersCMD::execute(const protocol::Channel2U_Pioneers& push) {
    auto& state = *m_guildWarModel->guildWarVO;
    auto& room = *state.roomData;
    auto& own = room.myGuildInfo->vecPioneers;
    auto& enemy = room.enemyGuildInfo->vecPioneers;
    // Everything of the previous push is emptied first, so a shorter list leaves no old pioneer or
    // duel behind in a later slot.
    room.vecPioneerFight.clear();
    own = {};
    enemy = {};
    state.pioneers.clear();
    for (std::size_t slot = 0; slot < slotsOf(push.vselfpioneers(), "own pioneers"); ++slot) {
        const auto& record = push.vselfpioneers(static_cast<int>(slot));
        // The id list must be complete before the duels are built, since makeDuel looks attackers
        // up in it.
        state.pioneers.push_back(playerIdOf(record.ndbid()));
        own[slot] = makePioneer(record);
    }
    for (std::size_t slot = 0; slot < slotsOf(push.venemypioneers(), "enemy pioneers"); ++slot) {
        enemy[slot] = makePioneer(push.venemypioneers(static_cast<int>(slot)));
    }
    for (std::size_t slot = 0; slot < slotsOf(push.vframes(), "duels"); ++slot) {
        // makePioneer never returns null, so an empty slot means that this side's list has ended
        // and no later slot can have a pair. With two own and three enemy pioneers, only slots 0
        // and 1 get a duel. Stopping here also keeps the index of a duel equal to its slot.
        if (!own[slot] || !enemy[slot]) {
            break;
        }
        room.vecPioneerFight.push_back(makeDuel(push.vframes(static_cast<int>(slot)), *own[slot], *enemy[slot]));
    }
    // Replaces the earlier results as a whole; unlike the duels, they are not cut to three.
    room.vpioneerwarret.assign(push.vpioneerwarret().begin(), push.vpioneerwarret().end());
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_PIONEERS);
}

// Builds one pioneer and the troop from its record. Units that cannot be placed or have no config
// are logged and skipped, so the remaining ones still show and their places stay null.
std::shared_ptr<GuildMemberVO> PioneersCMD::makePioneer(const protocol::msgPioneerInfo& record) const {
    auto pioneer = std::make_shared<GuildMemberVO>();
    pioneer->nArenaRank = record.njjcrank();
    pioneer->nuserdbid = playerIdOf(record.ndbid());
    pioneer->nuserlv = record.nlevel();
    pioneer->nuserpower = record.npower();
    pioneer->strusername = record.strname();
    pioneer->strusersnsid = record.strsnsid();
    pioneer->headID = record.nheadid();
    const auto head = m_pilotConfig->getPilotByID(record.nheadid());
    // An unknown head id gives an empty icon address instead of a failure.
    pioneer->iconUrl = head ? head->url : std::string();
    for (const protocol::msgBattleVexar& unit : record.vvexars()) {
        const auto config = m_vexarConfig->getVexar(static_cast<std::uint32_t>(unit.nid()));
        if (!onGrid(unit.npos()) || !config) {
            platform::logWarning("PioneersCMD: mech " + std::to_string(unit.nid()) + " at " +
                                 std::to_string(unit.npos()) + " is left out");
            continue;
        }
        auto mech = std::make_shared<VexarVO>(config.get());
        mech->level = unit.nlevel();
        auto slot = std::make_shared<VexarWithPilotVO>();
        slot->vexar = mech;
        slot->currHP = unit.nhp();
        slot->maxHP = unit.nmaxhp();
        // A mech without a skill has no skill points to gather, so its maximum is 0.
        slot->maxSP = mech->skill ? mech->skill->maxSP : 0;
        slot->currSP = unit.nsp();
        slot->pos = unit.npos();
        // A positive id from the battle show config takes precedence over the pilot the server
        // names: with 12 configured and 5 sent, pilot 12 is shown, with 0 configured, pilot 5. If
        // the chosen id has no pilot config, no pilot is set.
        const std::int32_t shown = m_battleShowConfig->getPilot(unit.nid());
        if (const auto pilot = m_pilotConfig->getPilotByID(shown > 0 ? shown : unit.npilotid())) {
            slot->pilot = std::make_shared<PilotVO>();
            slot->pilot->clone(pilot.get());
        }
        // onGrid has already passed this position, so the index lies between 0 and 8. A second
        // unit at the same position replaces the first.
        pioneer->vecTroop[static_cast<std::size_t>(unit.npos() - 1)] = std::move(slot);
    }
    return pioneer;
}

// Copies the duel's outcome and turns each frame into a step, deciding frame by frame which side
// attacks, as the attacker can change within a duel.
std::shared_ptr<PioneerFightVO> PioneersCMD::makeDuel(const protocol::msgPioneerFight& record,
                                                      const GuildMemberVO& own, const GuildMemberVO& enemy) const {
    auto duel = std::make_shared<PioneerFightVO>();
    duel->nattacktor = record.nattacktor();
    duel->ndefencer = record.ndefencer();
    duel->nret = record.nret();
    duel->nroud = record.nroud();
    const auto& ownPioneers = m_guildWarModel->guildWarVO->pioneers;
    for (const protocol::msgFightFrame& frame : record.vframes()) {
        // An attacker id of 0 never counts as own, even if an own pioneer came with id 0. An id
        // missing from the own list is taken for the enemy's, so each frame gets a side.
        const bool ownAttacks =
            frame.nattackercsid() != 0 &&
            std::find(ownPioneers.begin(), ownPioneers.end(), playerIdOf(frame.nattackercsid())) != ownPioneers.end();
        duel->vecFightFrame.push_back(makeStep(frame, own, enemy, ownAttacks));
    }
    return duel;
}

// Resolves the positions of a frame to units of the two troops. The steps share these units, so
// what changes from step to step, such as the hit points left, is kept in the step and its
// results.
std::shared_ptr<FightInfoVO> PioneersCMD::makeStep(const protocol::msgFightFrame& frame, const GuildMemberVO& own,
                                                   const GuildMemberVO& enemy, bool ownAttacks) {
    auto step = std::make_shared<FightInfoVO>();
    step->round = frame.nframe();
    step->bSelfAttack = ownAttacks;
    // Both positions in a frame are only numbers on a grid, so the sides must be swapped here:
    // when the enemy attacks, the attacker is looked up in the enemy's troop and the targets in
    // the own one.
    const GuildMemberVO& attackers = ownAttacks ? own : enemy;
    const GuildMemberVO& defenders = ownAttacks ? enemy : own;
    step->attacker = unitAt(attackers, frame.nattackerpos());
    step->attackSP = frame.nattacksp();
    // Set only if the server sent the field; otherwise attackHP keeps its initial value, and a
    // missing number is not taken for 0 hit points.
    if (frame.has_nattackhp()) {
        step->attackHP = frame.nattackhp();
    }
    step->bUseSkill = frame.nattackskill() != 0;
    for (const protocol::msgDefence& target : frame.vdefence()) {
        auto result = std::make_shared<OneAttackResultVO>();
        result->bCrit = target.nattackstate() == EnumAttackState::CRIT;
        result->bMiss = target.nattackstate() == EnumAttackState::MISS;
        result->damage = target.ndamage();
        result->defender = unitAt(defenders, target.ndefenderpos());
        result->hpLeft = target.nhpleft();
        result->defendSP = target.ndefencesp();
        step->vecAttackResult.push_back(std::move(result));
    }
    for (const protocol::msgBuffer& buffs : frame.vbuffers()) {
        // The push is read-only, so the message is copied and recalBuff works on the step's own
        // copy.
        auto merged = std::make_shared<protocol::msgBuffer>(buffs);
        step->vecBuff.push_back(std::move(merged));
        FightModel::recalBuff(*step->vecBuff.back());
    }
    return step;
}

} // namespace vexar
