/*
 * Styles the prompt and typed text of inputs and makes plain rectangles. The helpers keep no
 * state; the input ones change the control they are given, and createRect leaves adding the
 * rectangle to its caller.
 */
#include "uis/common/uiUtils.h"

#include "global/GlobalConfig.h"
#include "platform/ui/TextInput.h"

namespace vexar {
namespace {

// Must match the default font argument in the header; otherwise callers that pass no font would
// miss the switch to Arial.
constexpr const char* DEFAULT_PROMPT_FONT = "微软雅黑";

platform::HAlign alignmentOf(std::string_view align) {
    if (align == "center") {
        return platform::HAlign::Center;
    }
    // Anything other than center or right, an unknown word included, aligns left.
    return align == "right" ? platform::HAlign::Right : platform::HAlign::Left;
}

bool isWesternLanguage() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es";
}

} // namespace

void uiUtils::centerText(platform::TextInput& input) {
    input.textDisplay().setHAlign(platform::HAlign::Center);
    input.promptDisplay().setHAlign(platform::HAlign::Center);
}

std::shared_ptr<platform::Quad> uiUtils::createRect(std::int32_t width, std::int32_t height,
                                                    std::uint32_t colour, double alpha, std::int32_t x,
                                                    std::int32_t y) {
    auto rect = std::make_shared<platform::Quad>(width, height, colour);
    rect->setAlpha(alpha);
    rect->setPosition(x, y);
    return rect;
}

void uiUtils::initPromptFactory(platform::TextInput& input, double size, const std::string& font,
                                std::uint32_t colour, std::string_view align) {
    // Only the prompt is styled here; the typed text keeps its own font.
    platform::TextField& prompt = input.promptDisplay();
    prompt.setFontName(font == DEFAULT_PROMPT_FONT && isWesternLanguage() ? "Arial" : font);
    prompt.setFontSize(size);
    prompt.setColour(colour);
    prompt.setHAlign(alignmentOf(align));
}

} // namespace vexar
