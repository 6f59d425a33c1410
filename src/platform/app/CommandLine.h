// The options of a program's command line, each a name and its value ("--content-url URL"), as
// the desktop edition and the sandbox take them. Checks that every name is known and has its
// value; what a value means is the program's to say.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CommandLine final {
public:
    CommandLine() = delete;

    struct Option {
        std::string_view name;
        std::string_view value;
    };

    // The options in their order (the arguments after the program's name); nothing, with the
    // reason, for a name not among the known ones or a name without its value.
    static std::optional<std::vector<Option>> parse(std::span<const char* const> arguments,
                                                    std::span<const std::string_view> known,
                                                    std::string& error);
};

} // namespace platform
