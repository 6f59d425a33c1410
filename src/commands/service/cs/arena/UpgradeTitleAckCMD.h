// The answer to a title upgrade ("4221", Channel2U_UpTitle): the wait goes; upgraded, the player
// holds the answer's title, the salary flag follows the answer, an alert names the new title and
// the titles window redraws; a refusal shows its error. A title the table does not hold is
// logged and dropped.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_UpTitle;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SelfModel;
class TitleConfig;

class UpgradeTitleAckCMD : public MessageCommand<protocol::Channel2U_UpTitle> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpTitle& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TitleConfig> m_titleConfig;
};

} // namespace vexar
