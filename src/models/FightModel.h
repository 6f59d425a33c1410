// The fight being shown: the opponent, the result record, the campaign stage fought, the attack
// steps built from the server's frames with the index of the next one, the background and
// whether the fight may be skipped. While its result record is set, the end of the fight applies
// the fight's gains to the player, so the money and player-data pushes hold back what it will
// add. NOTE: queuing the fight's assets into the fight's loader group comes with the fight screen.
#pragma once

#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}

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
    // The buff ids the fight shows a unit with; the others are no buff of the client's.
    static constexpr std::int32_t FIRST_BUFF_ID = 1;
    static constexpr std::int32_t LAST_BUFF_ID = 14;

    void inject(platform::Injector& injector) override;

    // A fight reply (nfightret and vframes): the result's outcome, one attack step per frame and
    // the background. fightResult and enemyVO must be set first; without them nothing changes.
    // A unit position outside 1 to 9 is logged and gives no unit; a buff record of such a
    // position, and a buff id outside FIRST_BUFF_ID to LAST_BUFF_ID, are logged and left out.
    template <typename Reply> void parseFightMsg(const Reply& reply) {
        parseFightMsg(reply.nfightret(), reply.vframes());
    }
    void parseFightMsg(std::int32_t fightResultCode, const Frames& frames);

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

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
