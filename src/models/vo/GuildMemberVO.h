// One member or applicant of the player's guild, and the player's own member record
// (GuildModel::selfInfo), which alone also carries the day's sign-in and the guild-shop counts.
#pragma once

#include "models/vo/PlayerId.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class VexarWithPilotVO;

class GuildMemberVO {
public:
    // One guild-shop entry's purchases (msgHonorShopInfo).
    struct ShopRecord {
        std::int32_t nitemid = 0;
        std::int32_t nbuycount = 0;
    };

    std::int32_t nguilddbid = 0;
    PlayerId nuserdbid = 0;
    // An EnumGuildMemberType value.
    std::int32_t emembertype = 0;
    std::string strusersnsid;
    std::string strusername;
    std::int32_t nuserlv = 0;
    std::int32_t nusertitle = 0;
    std::int32_t nuserpower = 0;
    std::int32_t nguildtitle = 0;
    std::int32_t nguildhoner = 0;
    // Contribution the member can still spend: the guild shop's currency.
    std::int32_t nguilddevote = 0;
    // Contribution earned in total.
    std::int32_t ntotaldevote = 0;
    std::int32_t ntimeparam = 0;
    std::int32_t nlastlogintime = 0;
    bool bOnline = false;
    std::int32_t nArenaRank = 0;
    // The pilot whose picture is the member's head.
    std::int32_t headID = 0;
    std::string iconUrl;
    // Today's donation kinds (1 silver, 2 gold, 3 large gold).
    std::vector<std::int32_t> arrDevote;
    // Server time of the last donation, seconds; 0 when never.
    double lastDevoteTime = 0;
    // Own record only.
    std::vector<ShopRecord> arrShopRec;
    // Own record only: today's supplies are taken.
    bool bSignup = false;
    // A war pioneer's troop by position 1 to 9 (slot 0 holds position 1); empty otherwise.
    std::array<std::shared_ptr<VexarWithPilotVO>, 9> vecTroop;

    // Whether any of today's donation kinds is above 0: donating is closed for the day.
    bool hasDonatedToday() const {
        for (const auto kind : arrDevote) {
            if (kind > 0) {
                return true;
            }
        }
        return false;
    }
    // The purchases of a shop entry; 0 when none.
    std::int32_t boughtCount(std::int32_t entryId) const {
        for (const auto& record : arrShopRec) {
            if (record.nitemid == entryId) {
                return record.nbuycount;
            }
        }
        return 0;
    }
};

} // namespace vexar
