// The end of the game server's login snapshot (CHANEL2U_NMID_FinishLogin, no body): the login's
// wait window closes, so the city the login answer opened takes touches; the tutorial's step is
// worked out again from the player's level and what the snapshot says they have done, reported
// to the server (finished outright in store review) and shown on an overlay already standing;
// and the mail box is built for the first time (the notice check of the login).
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class MailModel;
class SelfModel;

class FinishLoginCMD : public MessageCommand<NoBody> {
public:
    // The level gifts the tutorial has the player take.
    static constexpr std::int32_t LEVEL3_GIFT = 4203;
    static constexpr std::int32_t LEVEL5_GIFT = 4205;
    static constexpr std::int32_t LEVEL10_GIFT = 4210;
    // The attack type of a close-combat weapon.
    static constexpr std::int32_t CLOSE_COMBAT = 1;

    void inject(platform::Injector& injector) override;
    void execute() override;

    // Where a player below the end of the tutorial resumes it, from their level and state; the
    // step itself from level 11 on.
    static std::int32_t resumeStep(const SelfModel& self);

private:
    void report(std::int32_t step);
    void hideAdvertsInStoreReview();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<MailModel> m_mailModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
