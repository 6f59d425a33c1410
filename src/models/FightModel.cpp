#include "models/FightModel.h"

#include "enums/EnumAttackState.h"
#include "global/GlobalFunction.h"
#include "models/SelfModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "protocol/fight.pb.h"

#include <algorithm>
#include <string>

namespace vexar {

void FightModel::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

std::int32_t FightModel::slotPos(const VexarWithPilotVO& slot) {
    return slot.pos;
}

void FightModel::parseFightMsg(std::int32_t fightResultCode, const Frames& frames) {
    if (!fightResult || !enemyVO || !m_selfModel || !m_selfModel->playerVO) {
        platform::logError("FightModel: a fight reply came before its result record and opponent; not shown");
        return;
    }
    const PlayerVO& self = *m_selfModel->playerVO;
    fightResult->result = fightResultCode;
    vecFight.clear();
    vecFight.reserve(static_cast<std::size_t>(frames.size()));
    for (const protocol::msgFightFrame& frame : frames) {
        vecFight.push_back(makeStep(frame, self));
    }
    fightBG = "bg" + GlobalFunction::patchIntStr(GlobalFunction::randRange(1, BACKGROUND_COUNT), 2);
    emptyBuffMemories(self);
}

std::shared_ptr<FightInfoVO> FightModel::makeStep(const protocol::msgFightFrame& frame, const PlayerVO& self) const {
    auto step = std::make_shared<FightInfoVO>();
    step->round = frame.nframe();
    // The own dbid as the wire's sint32 carries it.
    step->bSelfAttack = frame.nattackercsid() == static_cast<std::int32_t>(self.dbID);
    const PlayerVO& attackers = step->bSelfAttack ? self : *enemyVO;
    const PlayerVO& defenders = step->bSelfAttack ? *enemyVO : self;
    // A position outside 1 to 9 is logged there and leaves the unit empty.
    step->attacker = attackers.getTroopSlot(VexarWithPilotVO::MAIN_TROOP, frame.nattackerpos());
    step->attackSP = frame.nattacksp();
    if (frame.has_nattackhp()) {
        step->attackHP = frame.nattackhp();
    }
    step->bUseSkill = frame.nattackskill() != 0;
    for (const protocol::msgDefence& target : frame.vdefence()) {
        auto result = std::make_shared<OneAttackResultVO>();
        result->defender = defenders.getTroopSlot(VexarWithPilotVO::MAIN_TROOP, target.ndefenderpos());
        result->defendSP = target.ndefencesp();
        result->bMiss = target.nattackstate() == EnumAttackState::MISS;
        result->bCrit = target.nattackstate() == EnumAttackState::CRIT;
        result->damage = target.ndamage();
        result->hpLeft = target.nhpleft();
        step->vecAttackResult.push_back(std::move(result));
    }
    for (const protocol::msgBuffer& buffs : frame.vbuffers()) {
        if (auto merged = knownBuffs(buffs)) {
            step->vecBuff.push_back(std::move(merged));
        }
    }
    return step;
}

std::shared_ptr<protocol::msgBuffer> FightModel::knownBuffs(const protocol::msgBuffer& record) {
    if (record.npos() < 1 || record.npos() > static_cast<std::int32_t>(PlayerVO::MAIN_TROOP_SIZE)) {
        platform::logWarning("FightModel: a buff record names position " + std::to_string(record.npos()) +
                             "; left out");
        return nullptr;
    }
    auto known = std::make_shared<protocol::msgBuffer>(record);
    known->clear_vbuffers();
    for (const protocol::msgOneBuffer& buff : record.vbuffers()) {
        if (buff.nid() < FIRST_BUFF_ID || buff.nid() > LAST_BUFF_ID) {
            platform::logWarning("FightModel: buff " + std::to_string(buff.nid()) + " is no buff of the fight; left out");
            continue;
        }
        *known->add_vbuffers() = buff;
    }
    recalBuff(*known);
    return known;
}

void FightModel::emptyBuffMemories(const PlayerVO& self) const {
    for (const PlayerVO* troop : {&self, static_cast<const PlayerVO*>(enemyVO.get())}) {
        for (const auto& slot : troop->troopVec1) {
            if (slot) {
                slot->oldBuff.clear();
            }
        }
    }
}

protocol::msgBuffer& FightModel::recalBuff(protocol::msgBuffer& record) {
    std::vector<protocol::msgOneBuffer> merged;
    for (const protocol::msgOneBuffer& buff : record.vbuffers()) {
        const auto found = std::find_if(merged.begin(), merged.end(),
                                        [&buff](const protocol::msgOneBuffer& kept) { return kept.nid() == buff.nid(); });
        if (found == merged.end()) {
            merged.push_back(buff);
        } else if (buff.nparam() > found->nparam()) {
            found->set_nparam(buff.nparam());
        }
    }
    record.clear_vbuffers();
    for (protocol::msgOneBuffer& buff : merged) {
        *record.add_vbuffers() = std::move(buff);
    }
    return record;
}

} // namespace vexar
