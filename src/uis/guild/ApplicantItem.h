// One card of an applicant page: "spr_guild_applicant_item" of the guild layout at its place
// (named "cardN"), showing the applicant's face with the approve ("btnagree") and deny ("btndeny")
// buttons.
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

class ApplicantItem {
public:
    ApplicantItem(platform::Sprite& grid, std::int32_t place, MySwf& layout);

    void setVisible(bool visible);
    bool visible() const;
    void setData(const GuildMemberVO& applicant);
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    std::shared_ptr<platform::TextField> text(std::string_view name) const;
    const std::shared_ptr<platform::Button>& agreeButton() const { return m_btnAgree; }
    const std::shared_ptr<platform::Button>& denyButton() const { return m_btnDeny; }

private:
    std::shared_ptr<platform::Sprite> m_card;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::Button> m_btnAgree;
    std::shared_ptr<platform::Button> m_btnDeny;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
