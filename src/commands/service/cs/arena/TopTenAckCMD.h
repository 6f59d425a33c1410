// The arena's top ten ("4429", Channel2U_PKRankTen): the old rows go back to their pool and the
// first ten of the answer fill the ten slots in order (names as store-review mode wants them,
// titles from the title table), then the top-ten dialog redraws.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_PKRankTen;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ArenaModel;
class TitleConfig;

class TopTenAckCMD : public MessageCommand<protocol::Channel2U_PKRankTen> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_PKRankTen& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<TitleConfig> m_titleConfig;
};

} // namespace vexar
