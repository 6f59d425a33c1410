// The challengers offered ("4215", Channel2U_AllChallenger), which also closes the wait of the
// arena's opening: the old records go back to their pool and the first three of the list fill
// the three slots, then the arena's rows redraw. A refusal shows its error and keeps the slots.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace protocol {
class Channel2U_AllChallenger;
class msgChallenger;
} // namespace protocol

namespace vexar {

class ArenaModel;
class ChallengerVO;

class AllChallengerCMD : public WaitedAnswerCMD<protocol::Channel2U_AllChallenger> {
public:
    // The head pictures of store-review mode, chosen by the head number modulo their count.
    static constexpr std::array<std::string_view, 6> REVIEW_HEADS = {"1101", "1201", "1996",
                                                                     "1997", "1998", "1999"};


    // A pooled record of the challenger, its name and head as store-review mode wants them.
    static std::shared_ptr<ChallengerVO> makeChallenger(const protocol::msgChallenger& record);
    // The resource path of a head picture: "res/pilot/pilot007.png" for head 7.
    static std::string headPath(std::int32_t headId);

private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AllChallenger& answer) override;

    std::shared_ptr<ArenaModel> m_arenaModel;
};

} // namespace vexar
