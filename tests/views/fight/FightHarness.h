// The fight's playback layers as the client shows them, for their tests: the window harness with
// the fight layout, its atlas and every sample mech's art and effect layouts of content/ loaded
// under the loader names the fight model gives them, the speed factor back at 1 afterwards, and
// troops of unit records built from the sample mechs.
#pragma once

#include "support/WindowHarness.h"
#include "views/fight/VexarLayer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {
class FightInfoVO;
class MySwf;
class VexarWithPilotVO;
} // namespace vexar

namespace fighttest {

class FightHarness {
public:
    FightHarness();
    ~FightHarness();
    FightHarness(const FightHarness&) = delete;
    FightHarness& operator=(const FightHarness&) = delete;

    // A unit record of the sample mech (101, 102 or 103) at the position, full HP and no SP.
    static std::shared_ptr<vexar::VexarWithPilotVO> unit(std::int32_t mech, std::int32_t pos,
                                                         std::int32_t attackType = 1);
    // A step of one attacker and targets (a hit of 100 leaving 50 HP each, unless changed).
    static std::shared_ptr<vexar::FightInfoVO> step(const std::shared_ptr<vexar::VexarWithPilotVO>& attacker,
                                                    bool selfAttack,
                                                    std::initializer_list<std::shared_ptr<vexar::VexarWithPilotVO>> targets);

    void advance(std::int64_t ms) { windows.advance(ms); }
    // Loads the layout text as the art of a mech ("vexar198") under the loader name the fight
    // model gives it, so unit(198, ...) opens it.
    void addArt(const std::string& art, const std::string& layout);

    testsupport::WindowHarness windows;
    std::shared_ptr<vexar::MySwf> swf;
};

} // namespace fighttest
