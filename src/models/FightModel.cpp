/*
 * Turns a fight reply into the list of steps to show and queues the art, layouts and sounds they
 * need. parseFightMsg drives it all: with the result record, the opponent and the own player in
 * place, it rebuilds vecFight, picks a background, clears the slots' buff memories and fills the
 * loader queue. Loader names work as keys throughout: a name the queue already knows is not queued
 * again. Own mechs go to a group kept between fights, the opponent's to one renewed for each
 * fight.
 */
#include "models/FightModel.h"

#include "enums/EnumAttackState.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/ILauncher.h"
#include "models/SelfModel.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderKind.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/sound/SoundManager.h"
#include "protocol/fight.pb.h"

#include <algorithm>
#include <array>
#include <string>

namespace vexar {
namespace {

using platform::LoaderKind;

constexpr std::string_view kResFolder = "res/";
constexpr std::string_view kVersionQuery = "?ver=";
constexpr std::string_view kHttp = "http";

// One attack effect of a mech: its atlas location (rewritten once resolved again), its layout
// and whether its atlas comes with the effect's sound.
struct Effect {
    std::string VexarBaseVO::*url;
    std::string VexarBaseVO::*layout;
    bool sounds;
};
// Pointers to members let addVexar treat the four effects in one loop and write a new location
// back into the mech.
constexpr std::array<Effect, 4> kEffects{
    {{&VexarBaseVO::urlNormalEff, &VexarBaseVO::urlNormalEffLayout, true},
     {&VexarBaseVO::urlNormalHurtEff, &VexarBaseVO::urlNormalHurtEffLayout, false},
     {&VexarBaseVO::urlSkillEff, &VexarBaseVO::urlSkillEffLayout, true},
     {&VexarBaseVO::urlSkillHurtEff, &VexarBaseVO::urlSkillHurtEffLayout, false}}};

// Without a launcher each file counts as size 1.
std::int64_t launcherSize(const std::string& path) {
    return GlobalConfig::g_Loader ? GlobalConfig::g_Loader->getSize(path) : 1;
}

std::string withoutQuery(std::string_view location) {
    return std::string(location.substr(0, location.find('?')));
}

// A location still on the content server is resolved again from its resource path, so that a
// copy downloaded since is taken from the storage folder.
std::string updateUrl(const std::string& location) {
    const std::size_t res = location.find(kResFolder);
    if (location.find(kHttp) == std::string::npos || res == std::string::npos) {
        return location;
    }
    // The cut runs from the resource folder up to the version query: a location ending in
    // "res/a/vexar12.xatf?ver=3" hands on "res/a/vexar12.xatf".
    const std::size_t query = location.find(kVersionQuery, res);
    return contentLocation(location.substr(res, query == std::string::npos ? std::string::npos : query - res));
}

// For a location on the content server the launcher is asked by the path from "res/" on; another
// location is passed whole.
std::int64_t getResSize(const std::string& location) {
    const std::size_t res = location.find(kResFolder);
    if (location.find(kHttp) != std::string::npos && res != std::string::npos) {
        return launcherSize(location.substr(res));
    }
    return launcherSize(location);
}

} // namespace

// Has to run before parseFightMsg, whose queueing uses the loaders and the sounds directly.
void FightModel::inject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_loaders);
    injector.inject(m_sounds);
}

std::int32_t FightModel::slotPos(const VexarWithPilotVO& slot) {
    return slot.pos;
}

void FightModel::parseFightMsg(std::int32_t fightResultCode, const Frames& frames) {
    // Returning here leaves the steps and the background of the previous fight untouched. The
    // steps below read enemyVO without testing it again.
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
    // Chosen before queueAssets, which uses this text both as the loader's name and as the file's
    // name.
    fightBG = "bg" + GlobalFunction::patchIntStr(GlobalFunction::randRange(1, BACKGROUND_COUNT), 2);
    // The memories sit on the troop slots and not in the steps, so clearing vecFight does not
    // empty them.
    emptyBuffMemories(self);
    queueAssets(self);
}

// With the result and the opponent gone, a reply that comes later stops at the check in
// parseFightMsg. The loader groups are not touched.
void FightModel::quitGame() {
    currFight = 0;
    vecFight.clear();
    fightResult.reset();
    currBattle.reset();
    enemyVO.reset();
    fightBG.clear();
    bCanSkip = false;
}

// Finds the first occurrence of the word that has digits right behind it, and returns word and
// digits. For "effect" in "res/effects/effect0001.xatf" the folder is passed over, since an "s"
// follows, and the result is "effect0001". Empty when no occurrence has digits.
std::string FightModel::artName(std::string_view location, std::string_view word) {
    for (std::size_t at = location.find(word); at != std::string_view::npos;
         at = location.find(word, at + 1)) {
        std::size_t end = at + word.size();
        while (end < location.size() && location[end] >= '0' && location[end] <= '9') {
            ++end;
        }
        if (end > at + word.size()) {
            return std::string(location.substr(at, end - at));
        }
    }
    return {};
}

void FightModel::queueAssets(const PlayerVO& self) {
    const auto fight = m_loaders->group(FIGHT_GROUP);
    if (!fight) {
        return;
    }
    fight->setMaxConnections(1);
    // The shared group is reused from fight to fight, while the fight-only group is disposed of
    // and made anew.
    const auto shared = childGroup(*fight, SHARED_GROUP, false);
    const auto fightOnly = childGroup(*fight, FIGHT_ONLY_GROUP, true);
    queue(*fightOnly, LoaderKind::Texture, fightBG,
          contentLocation(std::string(kResFolder) + "bg/" + fightBG + ".atf"));
    queueEffects(*shared);
    // The own troop goes before the opponent's. A mech found on both sides is then queued in the
    // shared group and skipped for the other; the reverse order would put its art into the group
    // that the next fight disposes of.
    for (const auto& slot : self.troopVec1) {
        if (slot) {
            addVexar(*shared, *slot);
        }
    }
    for (const auto& slot : enemyVO->troopVec1) {
        if (slot) {
            addVexar(*fightOnly, *slot);
        }
    }
    // The fight's own files first, then the shared ones, at the end of the fight group.
    fight->remove(*fightOnly);
    // The two local pointers keep the groups alive while they are out of the parent.
    fight->remove(*shared);
    fight->append(fightOnly);
    fight->append(shared);
}

// Returns the parent's child group of that name, or a new one when there is none, when the child
// is not a group, or when fresh is set.
std::shared_ptr<platform::LoaderGroup> FightModel::childGroup(platform::LoaderGroup& parent, const char* name,
                                                              bool fresh) {
    auto existing = std::dynamic_pointer_cast<platform::LoaderGroup>(parent.child(name));
    if (existing && !fresh) {
        return existing;
    }
    if (existing) {
        existing->dispose();
    }
    // In the queue at once, so that the lookups of what is queued already see its files.
    auto created = platform::LoaderGroup::create(name, {.maxConnections = 1, .skipFailed = false});
    parent.append(created);
    return created;
}

void FightModel::queueEffects(platform::LoaderGroup& shared) {
    queue(shared, LoaderKind::Binary, "effect0001layout", contentLocation("res/effects/effect0001.bytes"));
    // The atlas decides for the sounds too: they are registered only when it is newly queued, so a
    // later fight that finds it known does not add them again.
    if (queue(shared, LoaderKind::Atlas, "effect0001", contentLocation("res/effects/effect0001.xatf"))) {
        m_sounds->addExternalSound("effect0001", contentLocation("res/sound/effect/effect0001.mp3"));
        m_sounds->addExternalSound("skill", contentLocation("res/sound/skill.mp3"));
    }
    queue(shared, LoaderKind::Binary, "effect9999layout", contentLocation("res/effects/effect9999.bytes"));
    queue(shared, LoaderKind::Atlas, "effect9999", contentLocation("res/effects/effect9999.xatf"));
    queue(shared, LoaderKind::Binary, "bufflayout", contentLocation("res/effects/buff.bytes"));
    queue(shared, LoaderKind::Atlas, "buff", contentLocation("res/effects/buff.xatf"));
}

// Queues a mech's own art and then its attack effects. The names come from the digits in the
// locations: art "vexar0012" gives the atlas "vexar0012" and the layout "vexar0012layout". A slot
// without a mech adds nothing.
void FightModel::addVexar(platform::LoaderGroup& group, VexarWithPilotVO& slot) {
    if (!slot.vexar) {
        return;
    }
    VexarVO& mech = *slot.vexar;
    const std::string art = artName(mech.url, "vexar");
    // Missing art is logged, and the effects below are still queued.
    if (art.empty()) {
        platform::logWarning("FightModel: mech " + std::to_string(mech.id) + " has no art in \"" + mech.url +
                             "\"");
    } else {
        queue(group, LoaderKind::Binary, art + "layout", mech.urlLayout);
        // Asked here as well as in queue, because the url must change only together with a new
        // loader. When the art is already known, the mech keeps its url as it stands.
        if (!m_loaders->loader(art)) {
            mech.url = updateUrl(mech.url);
            queue(group, LoaderKind::Atlas, art, mech.url);
        }
    }
    for (const Effect& effect : kEffects) {
        // A reference, so the location resolved below is stored in the mech itself.
        std::string& location = mech.*effect.url;
        // An empty location means no such effect and passes silently; one that is filled but holds
        // no effect name is logged.
        if (location.empty()) {
            continue;
        }
        const std::string name = artName(location, "effect");
        if (name.empty()) {
            platform::logWarning("FightModel: mech " + std::to_string(mech.id) + " has no effect in \"" +
                                 location + "\"");
            continue;
        }
        queue(group, LoaderKind::Binary, name + "layout", mech.*effect.layout);
        if (!m_loaders->loader(name)) {
            location = updateUrl(location);
            queue(group, LoaderKind::Atlas, name, location);
            // The sound is registered under the same name as the atlas.
            if (effect.sounds) {
                m_sounds->addExternalSound(name, contentLocation("res/sound/effect/" + name + ".mp3"));
            }
        }
    }
}

// Adds a loader unless its name is already known, and tells whether it did. The first location
// queued under a name wins, so two different files must not share one.
bool FightModel::queue(platform::LoaderGroup& group, LoaderKind kind, const std::string& name,
                       const std::string& location) {
    if (m_loaders->loader(name)) {
        return false;
    }
    // The query is cut off for the size lookup only; the loader gets the full location.
    const std::int64_t size = kind == LoaderKind::Binary ? launcherSize(withoutQuery(location))
                                                         : getResSize(withoutQuery(location));
    group.append(m_loaders->createLoader(kind, name, location, size));
    return true;
}

// Converts one frame of the reply into a step: who attacks, what each target suffers, and the
// buffs by position. It needs enemyVO, which parseFightMsg has checked.
std::shared_ptr<FightInfoVO> FightModel::makeStep(const protocol::msgFightFrame& frame,
                                                  const PlayerVO& self) const {
    auto step = std::make_shared<FightInfoVO>();
    step->round = frame.nframe();
    // The own dbid as the wire's sint32 carries it.
    step->bSelfAttack = playerIdOf(frame.nattackercsid()) == self.dbID;
    // An attacker id other than the own one stands for the opponent. Positions count within their
    // own side: when the own player attacks, defender position 3 is the opponent's place 3.
    const PlayerVO& attackers = step->bSelfAttack ? self : *enemyVO;
    const PlayerVO& defenders = step->bSelfAttack ? *enemyVO : self;
    // A position outside 1 to 9 is logged there and leaves the unit empty.
    step->attacker = attackers.getTroopSlot(VexarWithPilotVO::MAIN_TROOP, frame.nattackerpos());
    step->attackSP = frame.nattacksp();
    // The attacker's HP is optional in the frame; when absent, the step keeps its initial value.
    if (frame.has_nattackhp()) {
        step->attackHP = frame.nattackhp();
    }
    step->bUseSkill = frame.nattackskill() != 0;
    for (const protocol::msgDefence& target : frame.vdefence()) {
        auto result = std::make_shared<OneAttackResultVO>();
        result->defender = defenders.getTroopSlot(VexarWithPilotVO::MAIN_TROOP, target.ndefenderpos());
        result->defendSP = target.ndefencesp();
        // A state that is neither of the two leaves both flags false, which is a plain hit.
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

// Returns a filtered copy and leaves the frame as it was. Null means a position outside the troop.
// A record whose buffs are all left out still comes back, with an empty list.
std::shared_ptr<protocol::msgBuffer> FightModel::knownBuffs(const protocol::msgBuffer& record) {
    if (record.npos() < 1 || record.npos() > static_cast<std::int32_t>(PlayerVO::MAIN_TROOP_SIZE)) {
        platform::logWarning("FightModel: a buff record names position " + std::to_string(record.npos()) +
                             "; left out");
        return nullptr;
    }
    auto known = std::make_shared<protocol::msgBuffer>(record);
    // The copy keeps its position; only the list is emptied, to be refilled with the buffs that
    // pass.
    known->clear_vbuffers();
    for (const protocol::msgOneBuffer& buff : record.vbuffers()) {
        if (buff.nid() < FIRST_BUFF_ID || buff.nid() > LAST_BUFF_ID) {
            platform::logWarning("FightModel: buff " + std::to_string(buff.nid()) +
                                 " is no buff of the fight; left out");
            continue;
        }
        *known->add_vbuffers() = buff;
    }
    recalBuff(*known);
    return known;
}

void FightModel::emptyBuffMemories(const PlayerVO& self) const {
    // The cast gives both entries the same pointer type, which a braced list in a loop needs.
    for (const PlayerVO* troop : {&self, static_cast<const PlayerVO*>(enemyVO.get())}) {
        for (const auto& slot : troop->troopVec1) {
            if (slot) {
                slot->oldBuff.clear();
            }
        }
    }
}

// Merges entries with the same id in place and returns the same record. The first entry keeps its
// position in the list and its other fields, and takes the largest nparam: ids and values 3:10,
// 5:4, 3:25 become 3:25, 5:4.
protocol::msgBuffer& FightModel::recalBuff(protocol::msgBuffer& record) {
    std::vector<protocol::msgOneBuffer> merged;
    for (const protocol::msgOneBuffer& buff : record.vbuffers()) {
        const auto found =
            std::find_if(merged.begin(), merged.end(),
                         [&buff](const protocol::msgOneBuffer& kept) { return kept.nid() == buff.nid(); });
        if (found == merged.end()) {
            merged.push_back(buff);
        } else if (buff.nparam() > found->nparam()) {
            found->set_nparam(buff.nparam());
        }
    }
    // The merged entries are copies, so the list can be emptied before they are written back.
    record.clear_vbuffers();
    for (protocol::msgOneBuffer& buff : merged) {
        *record.add_vbuffers() = std::move(buff);
    }
    return record;
}

} // namespace vexar
