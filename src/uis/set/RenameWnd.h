// Renaming the commander, from the settings panel: one input and "btnok" raising CLICK_OK with
// the text as typed (nothing trimmed, an empty text too); "btncannel" and "btnclose" raise
// CLICK_CLOSE. The dialog stands in the middle of the stage; the typed text is centred, 18 px, white.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class RenameWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::string> CLICK_OK{"CLICK_OK"};

    RenameWnd();

    // Null when the layout lacks it.
    const std::shared_ptr<platform::TextInput>& input() const { return m_txtName; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
};

} // namespace vexar
