// The lottery's model: the player's lottery record (LotteryVO), which the studio, the lottery
// windows and the lottery answers share. Made with its eleven prize slots a list, yesterday's and
// today's, whose bonuses come from the bonus table "pressconf". Quitting to the login screen
// forgets the account's draws, numbers and winners; the slots keep their ranks and bonuses.
#pragma once

#include "global/NewLoginHooks.h"
#include "models/vo/LotteryVO.h"
#include "platform/container/Bean.h"

#include <memory>
#include <vector>

namespace vexar {

class TableSource;

class LotteryModel : public platform::Bean {
public:
    static constexpr const char* BONUS_TABLE = "pressconf";

    LotteryVO lotteryvo;

    void inject(platform::Injector& injector) override;
    // Makes the slots once; a second call changes nothing.
    void postConstruct() override;
    // Blanks the winner of a slot: no user, no name, no number.
    static void blank(RankInfoVO& slot);
    // Forgets the account's lottery; the slots keep their ranks and bonuses.
    void quitGame();

private:
    void readBonuses();

    std::shared_ptr<TableSource> m_tables;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "LotteryModel", [this] { quitGame(); });
};

} // namespace vexar
