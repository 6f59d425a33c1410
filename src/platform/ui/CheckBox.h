// A box that the player ticks and unticks: a toggle button drawn by its unchecked and checked
// icons, with an optional caption to the right of the icon that takes taps as well.
#pragma once

#include "platform/display/TextField.h"
#include "platform/ui/ToggleButton.h"

#include <memory>
#include <string>

namespace platform {

class CheckBox : public ToggleButton {
public:
    static constexpr double kLabelGap = 8.0;

    CheckBox(std::shared_ptr<DisplayObject> uncheckedIcon, std::shared_ptr<DisplayObject> checkedIcon,
             std::string label = {});

    // nullptr without a caption.
    const std::shared_ptr<TextField>& labelField() const { return m_label; }

private:
    std::shared_ptr<TextField> m_label;
};

} // namespace platform
