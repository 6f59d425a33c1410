// The guild password dialog: the old password, the new one and the new one again, each masked,
// at most 8 letters or digits; OK raises CLICK_OK with the three texts. Built anew at every
// opening ("GuildPwdWnd" leaves the cache when it closes).
#pragma once

#include "uis/guild/GuildDialogWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class GuildPwdWnd : public GuildDialogWnd {
public:
    static constexpr std::int32_t PWD_CHARS = 8;
    struct Passwords {
        std::string oldpwd;
        std::string newpwd;
        std::string newpwd2;
    };
    static constexpr ClickKind<Passwords> CLICK_OK{"CLICK_OK"};

    GuildPwdWnd();

    const std::shared_ptr<platform::TextInput>& oldInput() const { return m_txtOld; }
    const std::shared_ptr<platform::TextInput>& newInput() const { return m_txtNew; }
    const std::shared_ptr<platform::TextInput>& againInput() const { return m_txtNewAgain; }

protected:
    void onOk(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> passwordInput(const std::string& name, const std::string& prompt) const;

    std::shared_ptr<platform::TextInput> m_txtOld;
    std::shared_ptr<platform::TextInput> m_txtNew;
    std::shared_ptr<platform::TextInput> m_txtNewAgain;
};

} // namespace vexar
