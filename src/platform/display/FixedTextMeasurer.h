// The deterministic text measurer: every character of a class has the same advance, whatever
// the font. Wide characters (CJK, Hangul, full-width forms) advance one font size, tabs two,
// control characters nothing, everything else half a font size; lines are 1.25 font sizes tall.
#pragma once

#include "platform/display/TextMeasurer.h"

namespace platform {

class FixedTextMeasurer final : public TextMeasurer {
public:
    static constexpr double kNarrowAdvance = 0.5;
    static constexpr double kWideAdvance = 1.0;
    static constexpr double kTabAdvance = 2.0;
    static constexpr double kLineHeight = 1.25;

    static bool isWide(char32_t character);

    double advance(char32_t character, const std::string& font, double size) const override;
    double lineHeight(const std::string& font, double size) const override;
};

} // namespace platform
