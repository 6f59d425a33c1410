/*
 * Reads arguments as name and value pairs and stops at the first bad one, dropping the options
 * gathered so far. The results are views into the argument strings, which must outlive them.
 */
#include "platform/app/CommandLine.h"

#include <algorithm>

namespace platform {

std::optional<std::vector<CommandLine::Option>> CommandLine::parse(std::span<const char* const> arguments,
                                                                   std::span<const std::string_view> known,
                                                                   std::string& error) {
    std::vector<Option> options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        // Only names are checked: a value that looks like an option is still taken as a value, and
        // a repeated name gives two entries.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = "missing value after " + std::string(name);
            return std::nullopt;
        }
        options.push_back({name, arguments[i + 1]});
    }
    return options;
}

} // namespace platform
