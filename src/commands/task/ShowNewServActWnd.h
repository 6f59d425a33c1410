// Opens the new-server activity window on SHOW_NEWSERVACT: the cached window (on the activity
// chosen last) or a new one, full screen over the hidden windows below, given the activities and
// the player's claimed and reached gifts.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class NewServerActModel;
class SelfModel;
class TQViewManager;

class ShowNewServActWnd : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<NewServerActModel> m_newServerActModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
