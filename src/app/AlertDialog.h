// A dialog of the desktop that puts an alert's question to the player and waits for the answer.
// WindowShell asks through it; SdlAlertDialog is the desktop's own, tests give a stand-in.
#pragma once

#include "platform/app/AppRuntime.h"

#include <cstdint>
#include <optional>

namespace vexar {

class AlertDialog {
public:
    virtual ~AlertDialog() = default;
    // The index of the button the player chose, or nothing when no dialog could be shown.
    virtual std::optional<std::int32_t> ask(const platform::NativeAlert& alert) = 0;
};

} // namespace vexar
