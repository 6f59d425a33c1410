// The reply scripts of the soak's sandbox: a copy of the sandbox's own (its login/ and game/
// folders) in which each of the soak's scripts (content/soak/) takes the place of the one of the
// same name, so that the soak logs in as `make run` does except where it means to differ.
#pragma once

#include <filesystem>
#include <string>

namespace vexar::soak {

class SoakScripts {
public:
    SoakScripts() = delete;

    // The scripts into `folder`, a new or empty one; false, with the reason, when a folder cannot
    // be read or a file cannot be written.
    static bool compose(const std::filesystem::path& sandboxScripts, const std::filesystem::path& soakScripts,
                        const std::filesystem::path& folder, std::string& error);
};

} // namespace vexar::soak
