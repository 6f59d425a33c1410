// Small helpers of the windows: styling of text inputs and plain rectangles (invisible at alpha 0,
// such as the formation grid's drop targets).
#pragma once

#include "platform/display/Quad.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextInput;
}

namespace vexar {

class uiUtils {
public:
    uiUtils() = delete;

    // Centres both the prompt and the typed text.
    static void centerText(platform::TextInput& input);
    // A filled rectangle of the colour (0xRRGGBB) and alpha at x, y, added nowhere.
    static std::shared_ptr<platform::Quad> createRect(std::int32_t width, std::int32_t height,
                                                      std::uint32_t colour, double alpha, std::int32_t x = 0,
                                                      std::int32_t y = 0);
    // Styles the prompt: font, size, colour (0xRRGGBB) and alignment ("left", "center" or
    // "right"). The default font becomes "Arial" in the languages "en", "de" and "es"; any other
    // font given is used as given.
    static void initPromptFactory(platform::TextInput& input, double size = 24,
                                  const std::string& font = "微软雅黑", std::uint32_t colour = 0xFFFFFF,
                                  std::string_view align = "left");
};

} // namespace vexar
