// What the three account windows of the "ios" edition (BindWnd, BindMobileWnd, ChangePwdWnd)
// share: one symbol of the common layout holding text inputs and captioned buttons, each input
// restricted to its characters and styled with the prompt of the kit (and, on Android, edited in
// the device's white sans-serif font), every button raising the window's click through onClick.
// "btnclose" raises CLICK_CLOSE through the base. The windows never talk to the service: their
// mediators do.
#pragma once

#include "platform/display/Sprite.h"
#include "uis/common/BaseWnd.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextInput;
}

namespace vexar {

class AccountWnd : public BaseWnd {
public:
    // The input restrictions.
    static constexpr const char* LETTERS_AND_DIGITS = "0-9a-zA-Z";
    static constexpr const char* DIGITS = "0-9";

    struct Caption {
        const char* button;
        std::string text;
    };

protected:
    // Builds the symbol of the common layout, wires every button named and captions those given.
    AccountWnd(const std::string& symbol, std::string windowName, std::initializer_list<const char*> buttons,
               std::initializer_list<Caption> captions);

    // The input of that name, set up with its characters; null (logged) when the layout lacks it.
    std::shared_ptr<platform::TextInput> input(std::string_view name, const char* characters);
    // A password input: letters and digits, each shown as the mask character, never as typed.
    std::shared_ptr<platform::TextInput> passwordInput(std::string_view name);
    // The typed text; empty for a missing input.
    static std::string textOf(const std::shared_ptr<platform::TextInput>& input);

private:
    std::shared_ptr<platform::Sprite> m_layout;
    std::string m_windowName;
};

} // namespace vexar
