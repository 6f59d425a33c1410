/*
 * Sorts single log lines by their level prefix and the text after it, keeping no state between
 * calls. isFault() asks isExpectedError() about error lines, so no line is both.
 */
#include "monkey/LogFaults.h"

#include <array>

namespace vexar::monkey {
namespace {

// The beginnings of the error lines that the walk's own disconnects and quick taps bring about.
constexpr std::array<std::string_view, 4> EXPECTED_ERRORS = {
    "{SocketBase.onIOError}",
    "{SocketBase.onSecurityError}",
    "Can not add the view, because the last view is a modal view.",
    "loader group is null: ",
};

constexpr std::string_view FATAL = "[FATL] ";
constexpr std::string_view ERROR = "[ERRO] ";
constexpr std::string_view WARNING = "[WARN] ";
constexpr std::string_view MISSING_CONTROL = ": not found: ";

} // namespace

bool LogFaults::isExpectedError(std::string_view line) {
    if (!line.starts_with(ERROR)) {
        return false;
    }
    // The expected beginnings are compared with the start of the message, so the level is cut off
    // first; the same words further on do not excuse an error.
    const std::string_view message = line.substr(ERROR.size());
    for (const auto expected : EXPECTED_ERRORS) {
        if (message.starts_with(expected)) {
            return true;
        }
    }
    return false;
}

bool LogFaults::isFault(std::string_view line) {
    return line.starts_with(FATAL) || (line.starts_with(ERROR) && !isExpectedError(line)) ||
           (line.starts_with(WARNING) && line.find(MISSING_CONTROL) != std::string_view::npos);
}

} // namespace vexar::monkey
