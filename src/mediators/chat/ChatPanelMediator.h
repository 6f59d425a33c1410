// The chat panel's mediator: each time the panel is added to a host it shows the chat lists and
// the world lines sent today of SelfModel; the return of the player's own line (UPDATE_CHAT)
// empties the input and moves the free-line counter on; a change of guild membership
// (UPDATE_HAS_GUILD) adds or takes away the guild tab; a send click with text raises the chat
// request (U2S_NMID_Chat).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/chat/ChatPanel.h"

#include <memory>

namespace vexar {

class GuildModel;
class SelfModel;

class ChatPanelMediator : public WndMediator<ChatPanel> {
public:
    ChatPanelMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void send(const ChatSendVO& line);
    void onUpdateChat();
    void onUpdateHasGuild();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
