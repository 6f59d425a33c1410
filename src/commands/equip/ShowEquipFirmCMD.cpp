/*
 * Decides first whether there is anything to browse, then opens the window and takes one of two
 * paths: the whole list from index 0, or one kind's list from the requested piece.
 */
#include "commands/equip/ShowEquipFirmCMD.h"

#include "enums/EnumEquip.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/equip/EquipFirmWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

void ShowEquipFirmCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowEquipFirmCMD::execute(const EquipFirmParam& request) {
    const auto& player = m_selfModel->playerVO;
    // Tested before openWindow, so an empty bag leaves the screen as it was.
    if (!request.equip && player->equipVec[EnumEquip::ALL].empty()) {
        return;
    }
    const bool isNew = !cachedWindow<EquipFirmWnd>();
    const auto firm = openWindow<EquipFirmWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        firm->buildUI();
    }
    firm->setPlayervo(player);
    if (!request.equip) {
        firm->navicatTo(EquipFirmWnd::STRENGTHEN);
        firm->setData(EnumEquip::ALL, 0);
        return;
    }
    firm->navicatTo(std::to_string(request.tab));
    const std::int32_t kind = request.equip->type;
    // A negative index, the answer for a piece not in the list, becomes 0; an index of 3 stays 3.
    firm->setData(kind, std::max(0, player->getEquipIndexByDBID(request.equip->dbID, kind)));
}

} // namespace vexar
