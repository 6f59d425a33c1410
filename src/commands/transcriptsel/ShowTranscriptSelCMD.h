// Opens the stage window on SHOW_TRANSCRIPTSEL, filled for the stage of the event and the player,
// modal over the stage map, which it hides until it closes.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class BattleVO;
class SelfModel;
class TQViewManager;

class ShowTranscriptSelCMD : public platform::TypedCommand<std::shared_ptr<BattleVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<BattleVO>& stage) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
