// A rank list ("4219", Channel2U_RankInfo): its rows become RankInfoVO records in the order
// given and replace the cached list of the last row's type, stamped with the server time; then
// UPDATE_RANKLIST with that type. A list without rows changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_RankInfo;
class msgRankInfo;
} // namespace protocol

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RankInfoVO;
class SelfModel;
class TitleConfig;

class RankInfoCMD : public MessageCommand<protocol::Channel2U_RankInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_RankInfo& answer) override;

private:
    std::shared_ptr<RankInfoVO> toRow(const protocol::msgRankInfo& row) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TitleConfig> m_titleConfig;
};

} // namespace vexar
