// The fight being shown: the opponent, the result record, the campaign stage fought, the attack
// steps built from the server's frames with the index of the next one, the background and
// whether the fight may be skipped; parsing a fight also queues what its screen shows into the
// fight's loader group. While its result record is set, the end of the fight applies the fight's
// gains to the player, so the money and player-data pushes hold back what it will add.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}

namespace platform {
enum class LoaderKind;
class LoaderGroup;
class LoaderQueue;
class SoundManager;
} // namespace platform

namespace protocol {
class msgBuffer;
class msgFightFrame;
} // namespace protocol

namespace vexar {

class BattleVO;
class FightInfoVO;
class FightResultVO;
class PlayerVO;
class SelfModel;
class VexarWithPilotVO;

class FightModel : public platform::Bean {
public:
    using Frames = google::protobuf::RepeatedPtrField<protocol::msgFightFrame>;

    static constexpr std::int32_t BACKGROUND_COUNT = 4;
    // The fight's loader group, and its two groups: what stays loaded from fight to fight (the
    // effects and the own troop) and what only this fight needs (the background and the enemy).
    static constexpr const char* FIGHT_GROUP = "fightgroup";
    static constexpr const char* SHARED_GROUP = "mapcommgroup";
    static constexpr const char* FIGHT_ONLY_GROUP = "mapgroup";
    // The buff ids the fight shows a unit with; the others are no buff of the client's.
    static constexpr std::int32_t FIRST_BUFF_ID = 1;
    static constexpr std::int32_t LAST_BUFF_ID = 14;

    void inject(platform::Injector& injector) override;

    // A fight reply (nfightret and vframes): the result's outcome, one attack step per frame, the
    // background, and the fight's files queued into FIGHT_GROUP (nothing is queued without that
    // group). fightResult and enemyVO must be set first; without them nothing changes.
    // A unit position outside 1 to 9 is logged and gives no unit; a buff record of such a
    // position, and a buff id outside FIRST_BUFF_ID to LAST_BUFF_ID, are logged and left out.
    template <typename Reply> void parseFightMsg(const Reply& reply) {
        parseFightMsg(reply.nfightret(), reply.vframes());
    }
    void parseFightMsg(std::int32_t fightResultCode, const Frames& frames);

    // Forgets the fight shown, its opponent and its steps, as quitting the game leaves nothing of
    // the account.
    void quitGame();

    // Merges the record's buffs so that each id occurs once, at its first place, with the
    // largest nparam of that id (nround stays the first's). Returns the same record.
    static protocol::msgBuffer& recalBuff(protocol::msgBuffer& record);

    // The first slot of the list holding a unit at the position, or null.
    template <typename List>
    static std::shared_ptr<VexarWithPilotVO> getVexarWithPilotFromPos(const List& slots, std::int32_t pos) {
        for (const auto& slot : slots) {
            if (slot && slotPos(*slot) == pos) {
                return slot;
            }
        }
        return nullptr;
    }

    // The first occurrence of the word immediately followed by digits ("vexar12" in an art path);
    // empty for none.
    static std::string artName(std::string_view location, std::string_view word);

    // Index of the next step of vecFight; its length once the playback is over or skipped.
    std::int32_t currFight = 0;
    std::vector<std::shared_ptr<FightInfoVO>> vecFight;
    // Set when a fight starts, cleared when the city or the campaign screen opens.
    std::shared_ptr<FightResultVO> fightResult;
    // The campaign stage fought; none for the other fight kinds.
    std::shared_ptr<BattleVO> currBattle;
    std::shared_ptr<PlayerVO> enemyVO;
    // "bg01" to "bg04".
    std::string fightBG;
    bool bCanSkip = false;

private:
    static std::int32_t slotPos(const VexarWithPilotVO& slot);
    std::shared_ptr<FightInfoVO> makeStep(const protocol::msgFightFrame& frame, const PlayerVO& self) const;
    // The record with its known buffs, merged; null for a position outside the grid.
    static std::shared_ptr<protocol::msgBuffer> knownBuffs(const protocol::msgBuffer& record);
    void emptyBuffMemories(const PlayerVO& self) const;
    void queueAssets(const PlayerVO& self);
    // The group's child group of that name; made new and appended (each file in turn, a failed
    // one failing the group) when there is none or when fresh, which disposes the old one first.
    static std::shared_ptr<platform::LoaderGroup> childGroup(platform::LoaderGroup& parent, const char* name,
                                                             bool fresh);
    void queueEffects(platform::LoaderGroup& shared);
    // A unit's mech art and attack effects.
    void addVexar(platform::LoaderGroup& group, VexarWithPilotVO& slot);
    // Queues the file unless a loader of the name is anywhere in the queue; true when queued.
    bool queue(platform::LoaderGroup& group, platform::LoaderKind kind, const std::string& name,
               const std::string& location);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<platform::SoundManager> m_sounds;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Campaign, "FightModel", [this] { quitGame(); });
};

} // namespace vexar
