// The disband dialog: the guild password, masked; OK raises CLICK_OK with it. Cached as
// "GuildDismissWnd".
#pragma once

#include "uis/guild/GuildDialogWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class GuildDismissWnd : public GuildDialogWnd {
public:
    static constexpr ClickKind<std::string> CLICK_OK{"CLICK_OK"};

    GuildDismissWnd();

    const std::shared_ptr<platform::TextInput>& input() const { return m_txtName; }

protected:
    void onOk(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
};

} // namespace vexar
