// The guild declaration dialog: one input of several lines (at most 30 characters) holding the
// declaration; OK raises CLICK_OK with the text. Cached as "GuildAdWnd".
#pragma once

#include "uis/guild/GuildDialogWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class GuildAdWnd : public GuildDialogWnd {
public:
    static constexpr ClickKind<std::string> CLICK_OK{"CLICK_OK"};

    GuildAdWnd();
    // Puts the declaration into the input.
    void setData(const std::string& declaration);
    const std::shared_ptr<platform::TextInput>& input() const { return m_txtName; }

protected:
    void onOk(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
};

} // namespace vexar
