// The records the activity window's panels are filled with, and ActivitySlotData, the one a slot
// holds: ShowActivityCMD builds them, the window hands a selected slot's record to its panel
// (FilledActivityPanel), and each panel names its own record as its Data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace vexar {

class BossTimeVO;
class BossWarVO;
class CasinoVO;
class ClimbFloorDataVO;
class LevelItemVO;
class PayAwardVO;
class PlayerVO;
class SignItemVO;
class VipsignVO;

// The top-up panels' (slots 0, 7, 8 and 9): the tiers of one top-up reward kind.
struct ActivityTopupData {
    std::shared_ptr<PlayerVO> playervo;
    std::vector<std::int32_t> arrGift;
    std::vector<std::int32_t> arrAwardedGift;
    std::vector<std::shared_ptr<PayAwardVO>> awarddata;
};

// The daily sign-in's (slot 1).
struct ActivitySignInData {
    std::shared_ptr<PlayerVO> playervo;
    std::vector<std::shared_ptr<SignItemVO>> signdata;
};

// The level gifts' (slot 2).
struct ActivityLevelGiftData {
    std::shared_ptr<PlayerVO> playervo;
    // The claimed gift ids.
    std::vector<std::int32_t> arrGift;
    std::vector<std::shared_ptr<LevelItemVO>> data;
};

// The VIP daily gift's (slot 3).
struct ActivityVipGiftData {
    std::shared_ptr<PlayerVO> playervo;
    std::vector<std::shared_ptr<VipsignVO>> data;
    // The step of the player's VIP level, or null.
    std::shared_ptr<VipsignVO> currdata;
};

// The world boss's (slot 4).
struct ActivityBossData {
    std::shared_ptr<PlayerVO> playervo;
    std::shared_ptr<BossWarVO> bossData;
    // The war's daily start hours: kept for the panel, not shown.
    std::vector<std::shared_ptr<BossTimeVO>> bossTime;
};

// The daily battles' (slot 5).
struct ActivityDailyBattleData {
    std::shared_ptr<PlayerVO> playervo;
};

// The casino's (slot 10).
struct ActivityCasinoData {
    std::shared_ptr<PlayerVO> playervo;
    std::map<std::int32_t, std::shared_ptr<CasinoVO>> dict;
    double starttime = 0;
    double overtime = 0;
};

// A slot's record: none, one of the panels' records, or the tower's state (slot 6), null until
// the tower state's first answer.
using ActivitySlotData =
    std::variant<std::monostate, ActivityTopupData, ActivitySignInData, ActivityLevelGiftData,
                 ActivityVipGiftData, ActivityBossData, ActivityDailyBattleData, ActivityCasinoData,
                 std::shared_ptr<ClimbFloorDataVO>>;

} // namespace vexar
