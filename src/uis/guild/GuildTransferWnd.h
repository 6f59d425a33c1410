// The hand-over dialog for one officer: the guild password, masked; OK raises CLICK_OK with it.
// The officer's record is kept (data). Cached as "GuildTransferWnd".
#pragma once

#include "uis/guild/GuildDialogWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class GuildMemberVO;

class GuildTransferWnd : public GuildDialogWnd {
public:
    static constexpr ClickKind<std::string> CLICK_OK{"CLICK_OK"};

    GuildTransferWnd();
    void setData(const std::shared_ptr<GuildMemberVO>& officer);
    const std::shared_ptr<GuildMemberVO>& data() const { return m_officer; }
    // Empties the password input.
    void clearPwd();
    const std::shared_ptr<platform::TextInput>& input() const { return m_txtName; }

protected:
    void onOk(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
    std::shared_ptr<GuildMemberVO> m_officer;
};

} // namespace vexar
