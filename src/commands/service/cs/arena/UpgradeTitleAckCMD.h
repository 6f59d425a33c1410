// The answer to a title upgrade ("4221", Channel2U_UpTitle): the wait goes; upgraded, the player
// holds the answer's title, the salary flag follows the answer, an alert names the new title and
// the titles window redraws; a refusal shows its error. A title the table does not hold is
// logged and dropped.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_UpTitle;
}

namespace vexar {

class SelfModel;
class TitleConfig;

class UpgradeTitleAckCMD : public WaitedAnswerCMD<protocol::Channel2U_UpTitle, AnswerCode::ERET> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_UpTitle& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TitleConfig> m_titleConfig;
};

} // namespace vexar
