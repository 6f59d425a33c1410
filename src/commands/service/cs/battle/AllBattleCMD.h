// The player's stages ("4110", Channel2U_AllBattle), pushed after the game-server login and
// whenever the server resends them, possibly in several parts: the first part of a list empties
// the campaign's three type lists, every part appends its stages, and the part with bfinished
// above 0 ends the list. A new login always starts a new list.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_AllBattle;
}

namespace vexar {

class BattleConfig;
class BattleModel;

class AllBattleCMD : public MessageCommand<protocol::Channel2U_AllBattle> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllBattle& part) override;

    // Whether the next part starts a new list.
    static bool startsNewList();

private:
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<BattleConfig> m_battleConf;
};

} // namespace vexar
