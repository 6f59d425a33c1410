// The eggs' model: the free-egg state per egg quality (A 3, S 4, SS 5), the featured mech of the
// reward board and its winners. The free-egg push, the board push and the claim answer write it;
// the egg window, its select and result windows and the city's egg badge read it. Quitting to
// the login screen forgets the previous account's state.
#pragma once

#include "global/NewLoginHooks.h"
#include "models/vo/PlayerId.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class VexarBaseVO;

class EggModel : public platform::Bean {
public:
    // The free-egg state of one quality, as the server pushes it.
    struct EggInfo {
        std::int32_t nquality = 0;
        // The server second at which the quality's free timer last started.
        std::int32_t nlastfreetime = 0;
        // A: free A eggs taken since the daily reset; SS: the running count of SS eggs.
        std::int32_t ncount = 0;
    };
    // One winner of the reward board.
    struct BingoUser {
        PlayerId nuserdbid = 0;
        std::string strname;
        std::int32_t ncost = 0;
        // Non-zero once the row's award has been taken.
        std::int32_t baward = 0;
    };

    static constexpr std::int32_t A_PERIOD = 600;
    static constexpr std::int32_t S_PERIOD = 86400;
    static constexpr std::int32_t SS_PERIOD = 259200;
    // Free A eggs a day.
    static constexpr std::int32_t A_FREE_A_DAY = 5;
    // Rows the reward board shows.
    static constexpr std::size_t BOARD_ROWS = 3;

    // The free timer's period of a quality, or 0 for another value.
    static std::int32_t periodOf(std::int32_t quality);
    // Whole seconds until the quality's free timer runs out, cut toward zero (0 or less: it has
    // run out); nothing for a quality without a record or for an A record at its daily limit.
    std::optional<std::int64_t> remaining(std::int32_t quality, double serverTime) const;
    // Whether the next egg of the quality is free by the client's rule; false without a record.
    bool isFree(std::int32_t quality, double serverTime) const;
    // The record of a quality, or nullptr.
    const EggInfo* info(std::int32_t quality) const;
    // The SS count's remainder by ten, 0 to 9 (0 without an SS record), read in 64 bits so that
    // no count overflows.
    std::int32_t ssRemainder() const;

    // The board's featured mech; null before the first board push and for an unknown mech id.
    std::shared_ptr<VexarBaseVO> vexarTarget;
    // The winners in the server's order, rank 1 first; nothing before the first board push.
    std::optional<std::vector<BingoUser>> arrBingo;
    // The free-egg state per quality; a record is replaced per quality and never removed.
    std::map<std::int32_t, EggInfo> dictEgg;

    // Forgets the account's eggs and board.
    void quitGame();

private:
    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "EggModel", [this] { quitGame(); });
};

} // namespace vexar
