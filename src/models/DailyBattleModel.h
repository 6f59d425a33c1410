// The daily battles: the table of the twelve battles (two kinds of six), read once from
// "dailybattleconf", and the player's two counters, one per kind, empty until the server's first
// counter push. The counter records are created once a login and updated in place, so a window
// that keeps one always sees its current values; they follow the order of the push, not the kind,
// and quitting the game empties them.
#pragma once

#include "configs/ConfigReader.h"
#include "global/NewLoginHooks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vexar {

class DailyBattleDataVO;
class DailyBattleVO;

class DailyBattleModel : public ConfigReader {
public:
    static constexpr const char* LOADER = "dailybattleconf";
    static constexpr std::size_t KIND_COUNT = 2;
    using Dict = std::unordered_map<std::int32_t, std::shared_ptr<DailyBattleVO>>;
    using Counters = std::array<std::shared_ptr<DailyBattleDataVO>, KIND_COUNT>;

    DailyBattleModel();

    // The battle, or null.
    std::shared_ptr<DailyBattleVO> getBattleByID(std::int32_t id) const;
    const Dict& dict() const { return m_dict; }
    // Forgets the account's counters; the table stays.
    void quitGame();

    Counters dailyBattleData{};

private:
    void load() override;

    Dict m_dict;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Campaign, "DailyBattleModel", [this] { quitGame(); });
};

} // namespace vexar
