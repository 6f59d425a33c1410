/*
 * Builds the records that several boss-war commands share, without keeping any state of its own.
 * Bosses come from the config tables, ranking rows from the server's list with shares worked out
 * by shareOf, and award rows are appended to a group the caller owns.
 */
#include "commands/service/cs/bosswar/BossRecords.h"

#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RankInfoVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "protocol/bosswar.pb.h"

namespace vexar {

std::shared_ptr<VexarWithPilotVO> BossRecords::makeBoss(const VexarConfig& vexars, const PilotConfig& pilots,
                                                        std::int32_t organId, std::int32_t pilotId,
                                                        std::int32_t level, std::int32_t maxHP) {
    // The id is checked before the cast because -1 would turn into 4294967295 as an unsigned key;
    // an id of 0 or below skips the lookup.
    const auto mechConfig = organId > 0 ? vexars.getVexar(static_cast<std::uint32_t>(organId)) : nullptr;
    const auto pilotConfig = pilots.getPilotByID(pilotId);
    auto boss = std::make_shared<VexarWithPilotVO>();
    boss->vexar = std::make_shared<VexarVO>(mechConfig.get());
    boss->vexar->level = level;
    boss->pilot = std::make_shared<PilotVO>(pilotConfig.get());
    boss->maxHP = maxHP;
    return boss;
}

double BossRecords::shareOf(double hurt, const VexarWithPilotVO* boss) {
    if (boss == nullptr || boss->maxHP <= 0) {
        return hurt > 0 ? 1.0 : 0.0;
    }
    // The damage is a double, so 250 of 1000 gives 0.25 rather than an integer 0; the result is
    // not capped at 1.
    return hurt / boss->maxHP;
}

std::vector<std::shared_ptr<RankInfoVO>>
BossRecords::makeRanks(const google::protobuf::RepeatedPtrField<protocol::msgHurtBossRank>& ranks,
                       const VexarWithPilotVO* boss) {
    std::vector<std::shared_ptr<RankInfoVO>> rows;
    rows.reserve(static_cast<std::size_t>(ranks.size()));
    std::int32_t position = 1;
    for (const auto& entry : ranks) {
        auto row = std::make_shared<RankInfoVO>();
        row->name = entry.strname();
        row->level = entry.nlevel();
        row->rankValue = entry.nhurt();
        // The rank is purely the place in the list, so two rows with equal damage still get
        // different ranks, such as 1 and 2.
        row->rank = position++;
        row->param = shareOf(row->rankValue, boss);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Rows keep the order of the calls, which is how BossDownAwardCMD puts the amounts ahead of the
// dropped items.
void BossRecords::appendAmount(GiftGroupVO& group, std::int32_t type, std::int32_t amount) {
    if (amount > 0) {
        auto gift = std::make_shared<GiftItemVO>();
        gift->type = type;
        gift->count = amount;
        group.vecGift.push_back(std::move(gift));
    }
}

} // namespace vexar
