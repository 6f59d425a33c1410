// The desktop's alert dialog: SDL's message box, modal until the player presses a button. Return
// takes the first button, Escape and closing the box the last.
#pragma once

#include "app/AlertDialog.h"

namespace vexar {

class SdlAlertDialog final : public AlertDialog {
public:
    std::optional<std::int32_t> ask(const platform::NativeAlert& alert) override;
};

} // namespace vexar
