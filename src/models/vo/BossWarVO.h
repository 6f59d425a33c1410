// The world-boss record: the current war, the boss and the next boss, the killer and the
// player's own part. One instance, held by BossWarModel; the boss commands write its fields, the
// boss windows and the activity window's boss panel read them. Times are server seconds.
#pragma once

#include "models/vo/PlayerId.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class RankInfoVO;
class VexarWithPilotVO;

class BossWarVO {
public:
    // Null until the boss info reply (or a ranking reply or hit) makes one.
    std::shared_ptr<VexarWithPilotVO> boss;
    std::int32_t bossTitle = 0;
    // Start of the current or next war; NaN until first written.
    double begintime = std::numeric_limits<double>::quiet_NaN();
    std::int32_t count = 0;
    // The player's damage to the boss in this war.
    std::int32_t hurt = 0;
    // The inspire bonus in percent.
    std::int32_t effect = 0;
    // When the player last attacked; the relive wait ends 32 s later. NaN until first written.
    double lastattacktime = std::numeric_limits<double>::quiet_NaN();
    std::int32_t buycdcount = 0;
    bool bWin = false;
    // Best first, in the server's order; nothing until the first ranking or war end.
    std::optional<std::vector<std::shared_ptr<RankInfoVO>>> vecRank;
    // The player has taken the end-of-war award.
    bool baward = false;
    // 0 when nobody killed the boss.
    PlayerId killerDBID = 0;
    std::string killerName;
    std::string assailant;
    std::int32_t assailantHurt = 0;
    // The war's length in minutes.
    std::int32_t wartime = 0;
    // The war is running.
    bool bopen = false;
    std::shared_ptr<VexarWithPilotVO> nextboss;
    std::int32_t nnextbossbegintime = 0;
    std::int32_t awardsilver = 0;
    std::int32_t awardprestige = 0;
    std::int32_t awardyuli = 0;
};

} // namespace vexar
