// Which lines of the client's log report a fault of the client rather than something the walk
// itself brought about. Every fatal line is one, and so is every error line (an uncaught error is
// logged as "<where> threw: <message>" at error level) but the expected ones: those of the
// transport, which a forced disconnect makes it write; the view manager's refusal to cover a
// modal window, a refusal the stack of windows is built to make when taps land faster than
// windows close; and a loader group that the loader configuration does not hold, which is how a
// button of a feature whose files are not in the content yet answers a tap. A warning that a
// window names a control its layout lacks ("<who>: not found: <control> in <symbol>") is a fault
// too.
#pragma once

#include <string_view>

namespace vexar::monkey {

class LogFaults {
public:
    // line is as the client's logger writes it: "[ERRO] message", "[FATL] message", ...
    static bool isFault(std::string_view line);
    // An error line that is not a fault: the walk lists these at its end.
    static bool isExpectedError(std::string_view line);
};

} // namespace vexar::monkey
