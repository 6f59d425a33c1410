// vexar_soak: the sandbox and the headless client together for a long run of logins, pushes,
// pings and forced disconnects (`make soak`); prints resident memory and open descriptors as it
// goes and exits non-zero when either grows or the client stops coming back into the game.
#include "soak/Soak.h"
#include "soak/SoakSettings.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<const char*> arguments(argv + 1, argv + argc);
    std::string error;
    const auto settings = vexar::soak::SoakSettings::parse(arguments, error);
    if (!settings) {
        std::fprintf(stderr, "vexar_soak: %s\n%s", error.c_str(), vexar::soak::SoakSettings::usage());
        return vexar::soak::Soak::CANNOT_START;
    }
    vexar::soak::Soak soak(*settings, stdout);
    return soak.run();
}
