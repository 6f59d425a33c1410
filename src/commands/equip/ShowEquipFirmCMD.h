// Opens the equipment firm on SHOW_EQUIPFIRM: the cached window (given its tab on its first
// showing), full screen over the hidden windows below it, with the player's silver, browsing the
// pieces of the request's piece's kind from that piece (the first when the list lacks it), or,
// without a piece, every piece from the first; without a piece and with no pieces it does not open.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/EquipFirmParam.h"

#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowEquipFirmCMD : public platform::TypedCommand<EquipFirmParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const EquipFirmParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
