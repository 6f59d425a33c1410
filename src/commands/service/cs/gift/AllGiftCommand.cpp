/*
 * Copies both id lists of the message into SelfModel and then tells the listeners.
 */
#include "commands/service/cs/gift/AllGiftCommand.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/gift.pb.h"

namespace vexar {

void AllGiftCommand::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
}

void AllGiftCommand::execute(const protocol::Channel2U_AllGiftID& lists) {
    m_selfModel->arrAwardedGift.assign(lists.vawardedgiftids().begin(), lists.vawardedgiftids().end());
    m_selfModel->arrGift.assign(lists.vgiftids().begin(), lists.vgiftids().end());
    // Raised once both lists are replaced, so a listener does not read a new list beside an old
    // one.
    m_dispatcher->dispatch(EnumEventType::UPDATE_ALL_GIFT);
}

} // namespace vexar
