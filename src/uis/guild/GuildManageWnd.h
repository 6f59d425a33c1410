// The guild management menu: the declaration, the password, the applicants, and disbanding (for
// the leader) or leaving (for everyone else) the guild. The fourth button's kind is set with its
// label from the role (setData), so it never depends on a caption. Cached as "GuildManageWnd".
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class Sprite;
}

namespace vexar {

class GuildMemberVO;

class GuildManageWnd : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_DECLARATION{"CLICK_DECLARATION"};
    static constexpr ClickKind<> CLICK_PASSWORD{"CLICK_PASSWORD"};
    static constexpr ClickKind<> CLICK_APPLICANT{"CLICK_APPLICANT"};
    static constexpr ClickKind<> CLICK_DISMISS{"CLICK_DISMISS"};
    static constexpr ClickKind<> CLICK_QUIT{"CLICK_QUIT"};

    GuildManageWnd();

    // The fourth button disbands for the leader and leaves for any other role.
    void setData(const GuildMemberVO& self);
    bool disbands() const { return m_disbands; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::Sprite> m_layout;
    bool m_disbands = false;
};

} // namespace vexar
