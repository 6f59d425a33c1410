// vexar_sandbox: the local content, login and game servers the desktop client runs against
// (`make run`). Prints where each server listens, then one line per request and reply, until
// it is stopped with SIGINT or SIGTERM.
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxSettings.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<const char*> arguments(argv + 1, argv + argc);
    std::string error;
    const auto settings = vexar::sandbox::SandboxSettings::parse(arguments, error);
    if (!settings) {
        std::fprintf(stderr, "vexar_sandbox: %s\n%s", error.c_str(),
                     vexar::sandbox::SandboxSettings::usage());
        return 2;
    }
    vexar::sandbox::SandboxLog log(stdout);
    const auto sandbox = vexar::sandbox::Sandbox::start(*settings, log);
    if (!sandbox) {
        return 1;
    }
    sandbox->runUntilStopped();
    return 0;
}
