// The pilot school's slots ("4192", Channel2U_RecruitIndexInfo), pushed after the login and after
// every change the server makes to them: the list is replaced by one place per record, each
// record filling the place of its index (an index outside the list is logged and skipped), with
// the offered pilot and its talent when the tables have them. It also closes the wait window of
// a school request still open, then raises UPDATE_RECRUIT.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_RecruitIndexInfo;
}

namespace vexar {

class PilotConfig;
class SelfModel;
class TalentConfig;

class AllRecruitCMD : public MessageCommand<protocol::Channel2U_RecruitIndexInfo> {
public:
    // The player level that opens a locked slot, by slot index; 0 beyond.
    static std::int32_t unlockLevel(std::int32_t index);

    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RecruitIndexInfo& slots) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PilotConfig> m_pilotConf;
    std::shared_ptr<TalentConfig> m_talentConf;
};

} // namespace vexar
