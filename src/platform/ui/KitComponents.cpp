/*
 * Builds a text input from the properties of a layout component and registers that factory under
 * the name TextInput. The typed text's style is read first, with the input's own values as
 * fallbacks, and the prompt then copies the result, so the typed text has to be styled before the
 * prompt.
 */
#include "platform/ui/KitComponents.h"

#include "platform/layout/ComponentRegistry.h"
#include "platform/num/Number.h"
#include "platform/ui/TextInput.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform {
namespace {

constexpr double kDefaultWidth = 200;
constexpr double kDefaultHeight = 30;
constexpr double kHintAlpha = 0.6;

// Takes only a hash sign and six hex digits: "#FF8000" gives 0xFF8000. An empty text or "#FFF"
// fails on length, and "#12345G" fails because parsing stops before the end; these give the
// fallback.
std::uint32_t colourOf(const std::string& text, std::uint32_t fallback) {
    if (text.size() != 7 || text[0] != '#') {
        return fallback;
    }
    std::uint32_t colour = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), colour, 16);
    return error == std::errc() && end == text.data() + text.size() ? colour : fallback;
}

// Any text other than "center" and "right", a misspelt one included, means left.
HAlign alignOf(const std::string& text) {
    if (text == "center") {
        return HAlign::Center;
    }
    return text == "right" ? HAlign::Right : HAlign::Left;
}

// The prompt is drawn like the typed text, dimmed, so that it reads as a hint over the same field.
void styleAsHint(TextField& prompt, const TextField& typed) {
    prompt.setFontName(typed.fontName());
    prompt.setFontSize(typed.fontSize());
    prompt.setColour(typed.colour());
    prompt.setHAlign(typed.hAlign());
    prompt.setAutoScale(true);
    prompt.setAlpha(kHintAlpha);
}

std::shared_ptr<DisplayObject> makeTextInput(const LayoutComponent& component, LayoutLibrary&) {
    const LayoutProperties& properties = component.properties;
    // A negative size from the layout becomes 0.
    auto input = std::make_shared<TextInput>(std::max(properties.number("width", kDefaultWidth), 0.0),
                                             std::max(properties.number("height", kDefaultHeight), 0.0));
    input->setPrompt(properties.text("prompt"));
    input->setMaxChars(num::toInt32(properties.number("maxChars")));
    input->setDisplayAsPassword(properties.flag("displayAsPassword"));
    TextField& typed = input->textDisplay();
    typed.setFontName(properties.text("font", typed.fontName()));
    typed.setFontSize(properties.number("size", typed.fontSize()));
    typed.setColour(colourOf(properties.text("colour"), typed.colour()));
    typed.setHAlign(alignOf(properties.text("align", "left")));
    styleAsHint(input->promptDisplay(), typed);
    return input;
}

} // namespace

void registerKitComponents(ComponentRegistry& registry) {
    if (registry.find("TextInput") == nullptr) {
        registry.add("TextInput", makeTextInput);
    }
}

} // namespace platform
