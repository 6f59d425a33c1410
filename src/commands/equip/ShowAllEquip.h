// Opens the all-equipment window on SHOW_ALLEQUIP: the cached window (given its tabs on its first
// showing), full screen over the hidden windows below it, with the request's caption, action and
// target mech, on the pane it names with the tab bar open or locked, filled with the player's
// pieces.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ShowAllEquipParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowAllEquip : public platform::TypedCommand<ShowAllEquipParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowAllEquipParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
