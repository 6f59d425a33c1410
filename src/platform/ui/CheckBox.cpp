/*
 * Builds a toggle button from two icons and places an optional caption beside the unchecked one.
 */
#include "platform/ui/CheckBox.h"

namespace platform {

CheckBox::CheckBox(std::shared_ptr<DisplayObject> uncheckedIcon, std::shared_ptr<DisplayObject> checkedIcon,
                   std::string label)
    : ToggleButton(std::move(uncheckedIcon), std::move(checkedIcon), true) {
    if (label.empty()) {
        return;
    }
    // Measured once, here: the caption does not move if the icon's width changes later.
    const double iconWidth = defaultSkin() ? defaultSkin()->width() : 0.0;
    m_label = std::make_shared<TextField>(0.0, 0.0, std::move(label));
    m_label->setAutoSize(TextAutoSize::Both);
    m_label->setX(iconWidth + kLabelGap);
    addQuiackChild(m_label);
}

} // namespace platform
