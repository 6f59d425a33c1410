// Asks the game server for the main troop after one change ("4241"): the pair `target` goes to
// slot `idx`, taking the place of its member, swapping with it when the pair moves from another
// slot, or emptying the slot for 0. A count of members the player's level does not allow by the
// troop level table is refused with an alert, and nothing goes out.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/TroopVexarParam.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class EmbattleConfig;
class PlayerVO;
class SelfModel;
class SocketService;

class TroopConfigReqCMD : public platform::TypedCommand<TroopVexarParam> {
public:
    // The nine pair ids of the main troop after the change, and how many slots are counted as
    // filled: every other filled slot, and the one set even when it is emptied.
    struct Troop {
        std::array<std::uint32_t, 9> ids{};
        std::int32_t count = 0;
    };

    void inject(platform::Injector& injector) override;
    void execute(const TroopVexarParam& change) override;

    static Troop troopAfter(const PlayerVO& player, const TroopVexarParam& change);

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<EmbattleConfig> m_embattleConf;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
