// The answer to ending a cooldown ("4200", Channel2U_FinishRefrash): accepted, the slot it names
// becomes recruitable at once with the new offer (kept as it was when the pilot table lacks the
// id), then UPDATE_RECRUIT; an index that names no slot changes nothing. Refused: the error
// code's text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_FinishRefrash;
}

namespace vexar {

class PilotConfig;
class SelfModel;
class TalentConfig;

class SkipRecruitCDAckCMD : public WaitedAnswerCMD<protocol::Channel2U_FinishRefrash> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_FinishRefrash& answer) override;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
    std::shared_ptr<TalentConfig> m_talentConf;
};

} // namespace vexar
