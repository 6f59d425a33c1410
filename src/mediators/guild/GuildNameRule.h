// The characters a guild name may hold in each client language: in Chinese ASCII letters, digits,
// "_", the CJK ideographs U+4E00 to U+9FA5 and "(" ")"; in the other languages ASCII letters and
// digits, the accented letters of German and Spanish, "¡ ! ¿ ?" and "(" ")". The creation tab
// also asks the word filter.
#pragma once

#include <string_view>

namespace vexar {

class GuildNameRule {
public:
    // True when the name is not empty and every character is allowed in the language.
    static bool allowed(std::string_view name, std::string_view language);
};

} // namespace vexar
