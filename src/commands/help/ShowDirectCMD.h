// Opens the help pages on SHOW_DIRECT at the topic of that id, full screen over the windows
// below: the cached window, or a new one given the topics of DirectConfig, then the topic shown.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class DirectConfig;
class TQViewManager;

class ShowDirectCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& id) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<DirectConfig> m_directConfig;
};

} // namespace vexar
