// One card of a member page: "spr_guild_member_item" of the guild layout at its place (named
// "cardN"), showing the member's face, devotion, rank badge ("post") and today's donation line,
// and the buttons the viewer's role allows on this member: the blue one named "btnpromotion"
// ("Promote") or "btnrangxian" ("Transfer"), the pink one "btnkick" ("Kick Out" or "Dismiss").
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Button;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GuildMemberVO;
class IconProxy;
class MySwf;

class MemberItem {
public:
    MemberItem(platform::Sprite& grid, std::int32_t place, MySwf& layout);

    void setVisible(bool visible);
    bool visible() const;
    // Shows the member with the buttons the viewer may use on him; the server time dates the
    // donation line.
    void setData(const GuildMemberVO& member, const GuildMemberVO* viewer, double serverTime);
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    std::shared_ptr<platform::TextField> text(std::string_view name) const;
    const std::shared_ptr<platform::Button>& blueButton() const { return m_btnBlue; }
    const std::shared_ptr<platform::Button>& pinkButton() const { return m_btnPink; }
    std::int64_t postFrame() const;

private:
    void showButtons(const GuildMemberVO& member, const GuildMemberVO* viewer);
    void showButton(const std::shared_ptr<platform::Button>& button, const char* name, const std::string& caption);

    std::shared_ptr<platform::Sprite> m_card;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::Button> m_btnBlue;
    std::shared_ptr<platform::Button> m_btnPink;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
