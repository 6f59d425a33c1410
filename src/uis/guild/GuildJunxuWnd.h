// The guild supplies: the guild's level and prosperity, what the next supplies level needs, and
// the sign-in button, shut once today's supplies are taken. Cached as "GuildJunxuWnd";
// ShowGuildJunxuCMD opens and fills it, GuildJunxuWndMediator answers it.
#pragma once

#include "uis/common/WithReturnWnd.h"

#include <memory>

namespace platform {
class Sprite;
}

namespace vexar {

class GuildBuildVO;
class GuildInfoVO;
class GuildMemberVO;

class GuildJunxuWnd : public WithReturnWnd {
public:
    static constexpr ClickKind<> CLICK_SIGN{"btnsign"};

    GuildJunxuWnd();

    void setData(const std::shared_ptr<GuildBuildVO>& supplies, const std::shared_ptr<GuildMemberVO>& self,
                 const std::shared_ptr<GuildInfoVO>& guild);

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }
    const std::shared_ptr<platform::Button>& signButton() const { return m_btnSign; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::Sprite> m_body;
    std::shared_ptr<platform::Button> m_btnSign;
};

} // namespace vexar
