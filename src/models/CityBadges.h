// The rules that light the city's badges and show or hide its edition buttons, over plain
// inputs, so the city's mediator and the city entry decide them alike and each rule can be
// checked against its numbers on its own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vexar {

class PlayerVO;

class CityBadges {
public:
    CityBadges() = delete;

    // One row of the level-gift table: a gift and the level it is reached at.
    struct LevelGift {
        std::int32_t id = 0;
        std::int32_t level = 0;
    };
    // One new-server activity: its id, how often it may be claimed (0 or less: without limit),
    // how often it was, and whether it is reached (written by newServerBadge).
    struct NewServerAct {
        std::int32_t id = 0;
        std::int32_t totalNum = 0;
        std::int32_t countAwarded = 0;
        bool bFinish = false;
    };
    // The free-egg state of one quality: the server second of its last free opening and the
    // free openings made today.
    struct FreeEgg {
        double nlastfreetime = 0;
        std::int32_t ncount = 0;
    };

    static constexpr std::int32_t QUALITY_A = 3;
    static constexpr std::int32_t QUALITY_S = 4;
    static constexpr std::int32_t QUALITY_SS = 5;
    static constexpr std::int32_t ANNIVERSARY_GIFT = 39;
    static constexpr std::int32_t NEW_SERVER_END_ACT = 70;

    // Main-troop places by level: 2 below 5, then one more every 5 levels, 7 from 25.
    static std::int32_t troopCapacity(std::int32_t level);
    // Fewer main-troop places hold a mech than the level allows.
    static bool formationBadge(const PlayerVO& player);
    // Not signed in today, or (once the claimed list is known) a level gift reached and unclaimed.
    static bool activityBadge(bool signedUp, std::int32_t level, std::span<const LevelGift> levelGifts,
                              const std::optional<std::vector<std::int32_t>>& claimed);
    // Some mail is unread.
    static bool mailBadge(std::span<const bool> readFlags);
    // Scans the unclaimed activities in order, marking each reached or not, and stops at the
    // first reached one that may still be claimed. Nothing while either list is unknown.
    static bool newServerBadge(std::vector<NewServerAct>& acts, const std::optional<std::vector<std::int32_t>>& available,
                               const std::optional<std::vector<std::int32_t>>& claimed);
    // A free egg waits: A (fewer than 5 today, 600 s since the last), S (a day), SS (three days).
    // Nothing without an A record.
    static bool eggBadge(double serverTime, const std::map<std::int32_t, FreeEgg>& eggs);
    // Gift 39 is reached and not claimed, both lists known.
    static bool anniversaryVisible(const std::optional<std::vector<std::int32_t>>& available,
                                   const std::optional<std::vector<std::int32_t>>& claimed);
    // The end of the new-server activities, "year-month-day[-hour]", as Unix seconds: a UTC date
    // moved into the servers' zone in the western editions (4 hours in summer, else 5), the
    // device's zone in the others; none for a text that is no date.
    static std::optional<double> newServerEnd(std::string_view overTime, bool westernEdition, bool summer);
    // The new-server button goes once the end has passed.
    static bool newServerOver(std::string_view overTime, double serverTime, bool westernEdition, bool summer);
};

} // namespace vexar
