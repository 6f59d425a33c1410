// The player's arena: the rank, the rank of the last daily reward, the challenge purchases the
// server counted, the top ten and the three challengers offered. Written only from the server's
// arena messages; read by the arena, top-ten and title windows and by the mail box.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vexar {

class ChallengerVO;
class RankInfoVO;

class ArenaModel : public platform::Bean {
public:
    static constexpr std::size_t CHALLENGER_SLOTS = 3;
    static constexpr std::size_t RANK_ROWS = 10;

    // The challenger records back to their pool, every slot empty.
    void returnChallengers();
    // The top-ten rows back to their pool, every slot empty.
    void returnRankList();
    // Everything as at start-up, so that nothing of this account reaches the next.
    void quitGame();

    std::int32_t selfRank = 0;
    // The rank at the last daily reward time; 0 when there is none.
    std::int32_t lastRank = 0;
    // Kept, shown nowhere.
    std::uint32_t selfRankTime = 0;
    // Kept, read nowhere.
    bool bAutoRank = false;
    // Sets the price of the next purchase.
    std::int32_t nbuychallengecount = 0;
    // Empty slots are null; slots are overwritten and emptied, never added or removed.
    std::array<std::shared_ptr<RankInfoVO>, RANK_ROWS> rankList{};
    std::array<std::shared_ptr<ChallengerVO>, CHALLENGER_SLOTS> challengerVec{};

private:
    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "ArenaModel", [this] { quitGame(); });
};

} // namespace vexar
