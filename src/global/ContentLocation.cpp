/*
 * Asks the launcher anew on each call, so a launcher set later takes effect at once.
 */
#include "global/ContentLocation.h"

#include "global/GlobalConfig.h"
#include "global/ILauncher.h"

namespace vexar {

std::string contentLocation(const std::string& path) {
    const ILauncher* launcher = GlobalConfig::g_Loader;
    return launcher != nullptr ? launcher->getUrl(path) : path;
}

} // namespace vexar
