// One new-server activity ("activityconf"): its goal's texts, its reward and its quota, with the
// awards given out so far and the window's marks. Its id is also the gift id that is claimed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class GiftItemVO;

class NewServerActVO {
public:
    std::uint32_t id = 0;
    std::string name;
    // Carried from the table; the server judges the goal.
    std::int32_t type = 0;
    std::int32_t param = 0;
    // Awards in all; 0 or less: no limit.
    std::int32_t totalNum = 0;
    std::int32_t gold = 0;
    std::int32_t silver = 0;
    // Mechs, pilots, equipment, items and fragments in table order, each with its count.
    std::vector<std::shared_ptr<GiftItemVO>> awardItem;
    // "year-month-day[-...]": the table's until a zone is chosen, then the zone's.
    std::string overTime;
    // May hold font markup.
    std::string info;
    // The window's selected row.
    bool bSelect = false;
    // Awards given out so far, as the server last reported.
    std::int32_t countAwarded = 0;
    // Reached: the id is in the reached-gift list.
    bool bFinish = false;

    bool hasQuota() const { return totalNum > 0; }
};

} // namespace vexar
