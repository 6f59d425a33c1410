#include "sandbox/Placeholders.h"

#include <cctype>

namespace vexar::sandbox {
namespace {

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

} // namespace

std::string Placeholders::expand(std::string_view text, const Lookup& lookup) {
    std::string expanded;
    expanded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t dollar = text.find('$', at);
        if (dollar == std::string_view::npos) {
            expanded.append(text.substr(at));
            break;
        }
        expanded.append(text.substr(at, dollar - at));
        std::size_t end = dollar + 1;
        while (end < text.size() && isNameCharacter(text[end])) {
            ++end;
        }
        // A trailing "." ends a sentence, not a name.
        while (end > dollar + 1 && text[end - 1] == '.') {
            --end;
        }
        const std::string_view name = text.substr(dollar + 1, end - dollar - 1);
        const auto value = name.empty() ? std::nullopt : lookup(name);
        expanded.append(value ? *value : std::string(text.substr(dollar, end - dollar)));
        at = end;
    }
    return expanded;
}

} // namespace vexar::sandbox
