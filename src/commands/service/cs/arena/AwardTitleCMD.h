// The game server's answer to the title salary claim (CHANEL2U_NMID_AwardTitle): the wait window
// goes; on success today's salary counts as taken and the mail list is rebuilt at once, which
// takes the salary mail away; a refusal shows its error text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_AwardTitle;
}

namespace vexar {

class MailModel;
class SelfModel;

class AwardTitleCMD : public WaitedAnswerCMD<protocol::Channel2U_AwardTitle, AnswerCode::ERET> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AwardTitle& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
