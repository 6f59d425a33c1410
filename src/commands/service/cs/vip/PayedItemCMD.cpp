/*
 * Copies the bought products and the month card's end into the player record, then raises
 * UPDATE_CHARGE once both are in place. The product list is replaced, not added to. The seconds
 * become a double before the multiplication, so it is not done in integers.
 */
#include "commands/service/cs/vip/PayedItemCMD.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pay.pb.h"

namespace vexar {

void PayedItemCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void PayedItemCMD::execute(const protocol::Channel2U_PayedItem& push) {
    PlayerVO& player = *m_selfModel->playerVO;
    player.arrPayed.assign(push.vpayeditems().begin(), push.vpayeditems().end());
    // The wire carries seconds; the player record keeps milliseconds like every server time.
    player.monthCardOverTime = static_cast<double>(push.nmonthpayitemtime()) * 1000;
    m_dispatcher->dispatch(EnumEventType::UPDATE_CHARGE);
}

} // namespace vexar
