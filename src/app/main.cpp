// The desktop edition of the client: the launcher and the client in a window of their own, or
// headless where there is no display. `make run` starts it against the local sandbox.
#include "app/DesktopEdition.h"
#include "app/DesktopSettings.h"
#include "platform/time/Clock.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<const char*> arguments(argv + 1, argv + argc);
    std::string error;
    const auto settings = vexar::DesktopSettings::parse(arguments, error);
    if (!settings) {
        std::fprintf(stderr, "vexar: %s\n%s", error.c_str(), vexar::DesktopSettings::usage());
        return 2;
    }
    platform::SystemMonotonicClock clock;
    vexar::DesktopEdition edition(clock, {.settings = *settings, .runtime = {}, .beforeStartUp = {}});
    return edition.run();
}
