/*
 * Only the skin is built here; taps and signals are handled by the base button.
 */
#include "uis/common/BlankButton.h"

#include "uis/common/uiUtils.h"

namespace vexar {

BlankButton::BlankButton(std::int32_t width, std::int32_t height)
    : platform::Button(uiUtils::createRect(width, height, 0xFFFFFF, 0)) {}

} // namespace vexar
