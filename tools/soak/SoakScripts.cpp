/*
 * Builds the script folder in two layers for each server, the sandbox's scripts first and the
 * soak's over them; the reverse order would fail on the names they share.
 */
#include "soak/SoakScripts.h"

#include <system_error>

namespace vexar::soak {

// The first copy takes just the files directly in the server's folder and refuses to overwrite;
// the second goes into subfolders as well. The first fault ends the work and leaves the folder
// partly filled.
bool SoakScripts::compose(const std::filesystem::path& sandboxScripts,
                          const std::filesystem::path& soakScripts, const std::filesystem::path& folder,
                          std::string& error) {
    for (const char* server : {"login", "game"}) {
        std::error_code fault;
        std::filesystem::create_directories(folder / server, fault);
        if (!fault) {
            std::filesystem::copy(sandboxScripts / server, folder / server, fault);
        }
        // The soak need not have scripts for both servers: without a folder the sandbox's stay as
        // they are.
        if (!fault && std::filesystem::is_directory(soakScripts / server)) {
            std::filesystem::copy(soakScripts / server, folder / server,
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive,
                                  fault);
        }
        if (fault) {
            error = "cannot gather the " + std::string(server) + " server's scripts in " + folder.string() +
                    ": " + fault.message();
            return false;
        }
    }
    return true;
}

} // namespace vexar::soak
