// The maker's own native extension: logging to the device log, installing an update package and
// stopping the process. The launcher and the resource update log through trace; the package
// update reports "tolque_updateprogress" (percent in level) and "tolque_updateerror".
#pragma once

#include "launcher/NativeExtension.h"

namespace vexar {

class TolqueExtension final : public NativeExtension {
public:
    explicit TolqueExtension(platform::NativeExtensions& extensions);

    void autoUpdate(const std::string& url, const std::string& fileName);
    // One call per log line.
    void trace(const std::string& line);
    void forceStop();
};

} // namespace vexar
