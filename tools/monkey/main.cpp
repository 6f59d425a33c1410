// vexar_monkey: the sandbox and the headless client together under a seeded random walk of taps,
// drags, typing and server events (`make monkey`); prints its seed, and on a fault the seed and
// the events that led to it, and exits non-zero.
#include "monkey/Monkey.h"
#include "monkey/MonkeySettings.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<const char*> arguments(argv + 1, argv + argc);
    std::string error;
    const auto settings = vexar::monkey::MonkeySettings::parse(arguments, error);
    if (!settings) {
        std::fprintf(stderr, "vexar_monkey: %s\n%s", error.c_str(), vexar::monkey::MonkeySettings::usage());
        return vexar::monkey::Monkey::CANNOT_START;
    }
    vexar::monkey::Monkey monkey(*settings, stdout);
    return monkey.run();
}
