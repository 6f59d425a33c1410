/*
 * Writes pushed gold and silver into the player record and announces the change, unless the push
 * belongs to a fight whose result is still held.
 */
#include "commands/service/cs/MoneyCommand.h"

#include "commands/service/cs/PushToast.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/player.pb.h"

namespace vexar {

void MoneyCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_fightModel);
}

void MoneyCommand::execute(const protocol::Channel2U_UserCoin& coin) {
    PlayerVO& player = *m_selfModel->playerVO;
    // Copied before the record is overwritten, since the toasts need both old and new amounts.
    const std::int32_t oldGold = player.gold;
    const std::int32_t oldSilver = player.silver;
    // Changed gold lets the whole push through even during a fight result, silver included.
    if (coin.ngold() == oldGold && m_fightModel->fightResult) {
        return;
    }
    player.gold = coin.ngold();
    player.silver = coin.nsilver();
    m_dispatcher->dispatch(EnumEventType::UPDATE_MONEY);
    PushToast::showDifference(*m_dispatcher, GlobalString::GOLD, oldGold, player.gold);
    PushToast::showDifference(*m_dispatcher, GlobalString::SILVER, oldSilver, player.silver);
}

} // namespace vexar
