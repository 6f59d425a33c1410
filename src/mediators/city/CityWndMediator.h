// The city window's mediator: each control's click becomes the events that open its feature,
// after its level gate (an alert below the level, and nothing else), with the loader group the
// feature's window needs; the head-up display and the badges follow the player's state; the
// tutorial switches the menu buttons; the shared chat panel comes back when the guild window
// closes. It sends nothing itself: a request is the event of its
// message id, which the feature's request command sends.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/city/CityWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DeferredEvent;
}

namespace vexar {

class GuildModel;
class LevelItemConfig;
class EggModel;
class MailModel;
class NewServerActModel;
class TaskModel;
class PlatformModel;
class SelfModel;

class CityWndMediator : public WndMediator<CityWnd> {
public:
    // The levels the features open at.
    static constexpr std::int32_t TRANSCRIPT_FAMILY_LEVEL = 4;
    static constexpr std::int32_t EQUIP_LEVEL = 5;
    static constexpr std::int32_t TASK_LEVEL = 5;
    static constexpr std::int32_t EVOLUTION_LEVEL = 7;
    static constexpr std::int32_t PILOT_LEVEL = 10;
    static constexpr std::int32_t ARENA_LEVEL = 12;
    static constexpr std::int32_t GUILD_LEVEL = 20;
    static constexpr std::int32_t MINE_LEVEL = 20;
    // The settings open above this level (and at any level in store review).
    static constexpr std::int32_t SET_ABOVE_LEVEL = 1;
    static constexpr std::int32_t MINE_QUALITY = 1;
    // The text of the anniversary gift's confirmation in the editions that claim it at once.
    static constexpr const char* ANNIVERSARY_CONFIRM = "是否领取周年庆礼包？";

    CityWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;
    void onRemove() override;

private:
    // A control's level gate: the alert below the level (NEED_PLYAER_LEVEL with it when none is
    // given).
    struct Gate {
        std::int32_t level = 0;
        const std::string* alert = nullptr;
    };

    void route(const ClickKind<>& kind, Gate gate, bool guide, std::function<void()> open);
    bool passes(Gate gate);
    std::int32_t level() const;
    void loadGroup(const std::string& group, platform::DeferredEvent followUp);
    void openGuild();
    // The guild window has closed: the shared chat panel comes back to the city.
    void hostChat();
    void openCustomService();
    void openAnniversary();
    void refreshHud(const std::shared_ptr<PlayerVO>& player);
    void refreshActivity();
    void refreshFormation();
    // The mail badge: some mail of the mail list is unread.
    void refreshMail();
    // The task badge: a finished task waits for its award.
    void refreshTask();
    void refreshNewServer();
    void refreshEggBadge(double serverTime);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<MailModel> m_mailModel;
    std::shared_ptr<TaskModel> m_taskModel;
    std::shared_ptr<NewServerActModel> m_newServerActModel;
    std::shared_ptr<LevelItemConfig> m_levelItemConfig;
    std::shared_ptr<EggModel> m_eggModel;
    // The gift lists count as known once the gift answer has come.
    bool m_giftsKnown = false;
};

} // namespace vexar
