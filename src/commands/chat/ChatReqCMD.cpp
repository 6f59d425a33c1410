/*
 * Checks the interval, masks the text and sends it. The time of the last accepted line is kept in
 * SelfModel, not in the command; mayChatAt() only reads it and execute() writes it.
 */
#include "commands/chat/ChatReqCMD.h"

#include "common/MessageVO.h"
#include "configs/WordFilterConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "platform/app/Application.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/chat.pb.h"
#include "services/SocketService.h"
#include "services/ids/ChatIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void ChatReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_application);
    injector.inject(m_selfModel);
    injector.inject(m_socketServ);
    injector.inject(m_wordFilter);
}

void ChatReqCMD::execute(const ChatSendVO& line) {
    const std::int64_t now = m_application->clock().nowMs();
    if (!mayChatAt(now)) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(GlobalString::CHAT_TOOFAST);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
        return;
    }
    // Stamped after the check and before the send, so the interval runs from the moment the line
    // is accepted.
    m_selfModel->lastChatTime = static_cast<double>(now);
    protocol::U2Channel_Chat chat;
    chat.set_nmode(line.mode);
    chat.set_strcontent(m_wordFilter->filter(line.txt));
    m_socketServ->send(EnumProto::U2S_NMID_Chat, chat);
}

bool ChatReqCMD::mayChatAt(std::int64_t now) const {
    const double last = m_selfModel->lastChatTime;
    // A negative time means that no line counts yet; without that test, -1 at a clock of 3000
    // would give 3001 and a refusal. Otherwise the difference must reach the interval: after a
    // line at 12000, one at 16999 is refused (4999) and one at 17000 passes (5000).
    return last < 0 || static_cast<double>(now) - last >= static_cast<double>(CHAT_INTERVAL_MS);
}

} // namespace vexar
