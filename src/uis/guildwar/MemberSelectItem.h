// One card of the pioneer picker: the guild layout's "spr_guild_member_item" with the member's
// name, level, combat power, arena rank, contribution earned and held, online and rank marks,
// head picture, the line about today's donations, and "Swap", which puts the member into the slot.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GuildMemberVO;
class IconProxy;

class MemberSelectItem {
public:
    // Binds the card "itemN" of the page's grid; place counts from 1.
    MemberSelectItem(platform::Sprite& grid, std::int32_t place);

    void setData(const std::shared_ptr<GuildMemberVO>& member);
    void setVisible(bool visible);
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<GuildMemberVO>& member() const { return m_member; }
    const std::shared_ptr<platform::Button>& swapButton() const { return m_btnSwip; }
    const std::shared_ptr<platform::MovieClip>& post() const { return m_post; }

    // The donation line: today's kinds first (silver, then the two diamond sizes), then
    // "Not Yet Donate" for no donation or one less than two whole days back (or an unknown
    // server time), else the whole days since the last one.
    static std::string devoteLine(const GuildMemberVO& member, double serverTime);

private:
    std::shared_ptr<platform::Sprite> m_card;
    std::shared_ptr<platform::MovieClip> m_online;
    std::shared_ptr<platform::MovieClip> m_post;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::Button> m_btnSwip;
    std::shared_ptr<GuildMemberVO> m_member;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
