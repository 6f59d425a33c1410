#include "commands/lottery/ShowLotteryLastRecordCMD.h"

#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/lottery/LotteryLastRecordWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowLotteryLastRecordCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_lotteryModel);
    injector.inject(m_selfModel);
}

// Without a player record (no login) the player is nobody among the winners.
void ShowLotteryLastRecordCMD::execute() {
    const std::uint32_t playerId = m_selfModel->playerVO ? m_selfModel->playerVO->dbID : 0;
    openWindow<LotteryLastRecordWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                                     [&](LotteryLastRecordWnd& window) {
                                         window.setData(m_lotteryModel->lotteryvo.vyesterday, playerId);
                                     });
}

} // namespace vexar
