// The client's copy of the mine field: the mines of grades 1 and 2 in the server's order, the
// player's mine counters, the mine event log (newest first) and the mine last robbed. The mine
// commands fill it and the mine windows read it at each fill; it expires the double output on the
// server clock and forgets the account when the player quits.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class ListCollection;
}

namespace vexar {

class MineBattleInfo;
class MineConfig;
class MineVO;
class MsgEventVO;

class MineModel : public platform::Bean {
public:
    using MineList = std::vector<std::shared_ptr<MineVO>>;
    static constexpr std::int32_t GRADE_COUNT = 2;

    MineModel();
    ~MineModel() override;

    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

    // Whether the grade is 1 or 2; another is logged with the caller's name.
    static bool validGrade(std::int32_t grade, const char* caller);
    // The grade's list, or null while it holds nothing (or for a grade outside 1..2).
    const MineList* mines(std::int32_t grade) const;
    MineList* mines(std::int32_t grade);

    // The first mine with that server id, in grade 1's list and then grade 2's; null for none.
    std::shared_ptr<MineVO> getMineByDBID(std::uint32_t dbID) const;
    // Positions in the grade's list, −1 for none.
    std::int32_t getMineIndexByDBID(std::int32_t grade, std::uint32_t dbID) const;
    std::int32_t getMyMineIndex(std::int32_t grade, std::uint32_t playerID) const;
    // An attacker's mine; the id 0 (the NPC side) names no attacker, so it finds none.
    std::int32_t getMineIndexByOwnerID(std::int32_t grade, std::uint32_t playerID) const;
    // The mine at a position of the grade's list, or null.
    std::shared_ptr<MineVO> mineAt(std::int32_t grade, std::int32_t index) const;

    // Keeps an event of kinds 3 and 4 at the front of the log, naming its mine row; drops others.
    // An event before the first whole list starts the log.
    void addEvent(const std::shared_ptr<MsgEventVO>& event);
    // A new, empty log object in place of the former one.
    void resetEvents();
    // Clears the double flag of every mine whose last end time is reached.
    void expireDouble(double serverTime);
    // Forgets the account: both lists, the counters, the log's entries (the log object stays)
    // and the mine last robbed.
    void quitGame();

    std::shared_ptr<MineConfig> mineConf;
    std::array<std::optional<MineList>, GRADE_COUNT> vecMine;
    std::shared_ptr<platform::ListCollection> lstMineEvent;
    std::shared_ptr<MineBattleInfo> userMineInfo;
    std::uint32_t currRobMine = 0;

private:
    std::int32_t indexWhere(std::int32_t grade, bool byOwner, std::uint32_t id) const;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Mines, "MineModel", [this] { quitGame(); });
};

} // namespace vexar
