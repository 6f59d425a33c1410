/*
 * Connects the chat panel to the lists and counters of SelfModel and to the guild state of
 * GuildModel. Sending and clearing are separate steps: send only raises the request, and the input
 * is emptied later, when UPDATE_CHAT arrives.
 */
#include "mediators/chat/ChatPanelMediator.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ChatIds.h"

namespace vexar {

ChatPanelMediator::ChatPanelMediator() {
    onClick(ChatPanel::CLICK_SEND, [this](const ChatSendVO& line) { send(line); });
}

void ChatPanelMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_guildModel);
}

void ChatPanelMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_CHAT, [this] { onUpdateChat(); });
    wiring.on(EnumEventType::UPDATE_HAS_GUILD, [this] { onUpdateHasGuild(); });
}

// The lists are SelfModel's own, lent to the panel for as long as the model lives.
void ChatPanelMediator::onRegister() {
    // Each pointer addresses one list but shares ownership of the whole model, so a list cannot be
    // destroyed while the panel still holds it. Nothing is copied, whereas the count is a plain
    // value and has to be renewed by onUpdateChat.
    view()->setData(
        {.world = std::shared_ptr<platform::ListCollection>(m_selfModel, &m_selfModel->lstChatWorld),
         .guild = std::shared_ptr<platform::ListCollection>(m_selfModel, &m_selfModel->lstChatGuild),
         .sys = std::shared_ptr<platform::ListCollection>(m_selfModel, &m_selfModel->lstChatSys),
         .count = m_selfModel->chatCount});
}

void ChatPanelMediator::send(const ChatSendVO& line) {
    // An empty line is dropped without an alert.
    if (!line.txt.empty()) {
        m_dispatcher->dispatch(EnumProto::U2S_NMID_Chat, line);
    }
}

void ChatPanelMediator::onUpdateChat() {
    if (view()) {
        view()->clearInput();
        view()->updateCount(m_selfModel->chatCount);
    }
}

void ChatPanelMediator::onUpdateHasGuild() {
    if (view()) {
        view()->setHasGuild(m_guildModel->userGuildVO != nullptr);
    }
}

} // namespace vexar
