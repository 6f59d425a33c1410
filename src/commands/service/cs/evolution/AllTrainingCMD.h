// The training slots pushed at login ("4172", Channel2U_TrainIndexInfo): each record named makes
// its slot anew from the training table, open or locked, with its end time and the pair it names
// (none for an id the player does not hold). Slots the push does not name keep their record; a
// record outside the six slots is logged and skipped. Raises nothing: the training tab reads
// the slots when it is next filled.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_TrainIndexInfo;
class msgTrainIndexInfo;
} // namespace protocol

namespace vexar {

class SelfModel;
class TrainingConfig;
class TrainingVO;

class AllTrainingCMD : public MessageCommand<protocol::Channel2U_TrainIndexInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_TrainIndexInfo& push) override;

private:
    std::shared_ptr<TrainingVO> slotFrom(const protocol::msgTrainIndexInfo& record) const;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TrainingConfig> m_trainingConf;
};

} // namespace vexar
