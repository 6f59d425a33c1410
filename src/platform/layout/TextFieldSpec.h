// A text field as a layout describes it: the box, the text and how it is drawn. The layout
// library makes every text field of every symbol from one of these (LayoutLibrary::createTextField).
#pragma once

#include "platform/display/TextField.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TextFieldSpec {
    double width = 100.0;
    double height = 20.0;
    std::string text;
    std::string font = "Arial";
    double size = 12.0;
    // 0xRRGGBB
    std::uint32_t colour = 0x000000;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool autoScale = false;
    TextAutoSize autoSize = TextAutoSize::None;
    bool markup = false;
    std::vector<TextFilter> filters;
};

} // namespace platform
