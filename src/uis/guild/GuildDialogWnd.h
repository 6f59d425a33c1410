// The frame of the guild's management dialogs: a language-specific symbol of the common layout
// with "btnok" ("Confirm"), "btncannel" ("Cancel") and "btnclose"; cancel and close raise
// CLICK_CLOSE, and each dialog turns "btnok" into its CLICK_OK. Password inputs mask their text.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class Sprite;
class TextInput;
} // namespace platform

namespace vexar {

class GuildDialogWnd : public BaseWnd {
protected:
    explicit GuildDialogWnd(const std::string& symbol);

    // The input of the layout by name (logged when missing), its typed text centred and its
    // prompt in size 18.
    std::shared_ptr<platform::TextInput> findInput(const std::string& name) const;
    // A password input: masked, and on Android edited with the display tree's own editor.
    std::shared_ptr<platform::TextInput> findPasswordInput(const std::string& name) const;
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;
    // The dialog's OK.
    virtual void onOk(const std::shared_ptr<ClickVO>& click) = 0;

    std::shared_ptr<platform::Sprite> m_layout;
};

} // namespace vexar
