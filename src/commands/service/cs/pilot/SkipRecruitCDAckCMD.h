// The answer to ending a cooldown ("4200", Channel2U_FinishRefrash): accepted, the slot it names
// becomes recruitable at once with the new offer (kept as it was when the pilot table lacks the
// id), then UPDATE_RECRUIT; an index that names no slot changes nothing. Refused: the error
// code's text.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_FinishRefrash;
}

namespace vexar {

class PilotConfig;
class SelfModel;
class TalentConfig;

class SkipRecruitCDAckCMD : public MessageCommand<protocol::Channel2U_FinishRefrash> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_FinishRefrash& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
    std::shared_ptr<TalentConfig> m_talentConf;
};

} // namespace vexar
