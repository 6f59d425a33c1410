/*
 * Shows the reward board from the egg model and lets the player claim from it. Registration and
 * UPDATE_EGGREWARD both lead to refresh(), which hands over the target and the board together. A
 * claim is checked against that same model data before it is sent.
 */
#include "mediators/egg/TabEggRewardMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/EggModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/EggIds.h"

namespace vexar {

TabEggRewardMediator::TabEggRewardMediator() {
    onClick(TabEggReward::CLICK_REWARD, [this](const std::string& button) { claim(button); });
}

void TabEggRewardMediator::onInject(platform::Injector& injector) {
    injector.inject(m_eggModel);
    injector.inject(m_selfModel);
    injector.inject(m_socketServ);
}

void TabEggRewardMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_EGGREWARD, [this] { refresh(); });
}

void TabEggRewardMediator::onRegister() { refresh(); }

void TabEggRewardMediator::refresh() {
    if (view()) {
        view()->setData(m_eggModel->vexarTarget, m_eggModel->arrBingo);
    }
}

void TabEggRewardMediator::claim(const std::string& buttonName) {
    const auto row = TabEggReward::rowOf(buttonName);
    const auto& board = m_eggModel->arrBingo;
    // The order of the tests matters: the row and the board are proved present before either is
    // dereferenced, and the index before the row is read. On a board of 3 rows, index 2 is the
    // last one accepted.
    const bool own = row && board && *row < board->size() &&
                     (*board)[*row].nuserdbid == m_selfModel->playerVO->dbID;
    if (!check(own, GlobalString::CAN_NOT_GETAWARD)) {
        return;
    }
    // The wait display is asked for before the claim goes out. The board is not touched here; the
    // tab changes when UPDATE_EGGREWARD comes.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AwardBingoEgg);
}

} // namespace vexar
