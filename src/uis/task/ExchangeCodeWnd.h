// The gift-code window of the settings: one input for the code as the operator handed it out,
// "btnok" raising CLICK_OK with the typed text (nothing while it is empty), "btncannel" and
// "btnclose" raising CLICK_CLOSE. Opened by ShowExchangeCodeCMD; ExchangeCodeMediator sends the
// code.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class ExchangeCodeWnd : public BaseWnd {
public:
    // The code as typed.
    static constexpr ClickKind<std::string> CLICK_OK{"CLICK_OK"};

    ExchangeCodeWnd();

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
};

} // namespace vexar
