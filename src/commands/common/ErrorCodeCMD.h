// Runs on ERROR_CODE, which answer commands raise with the result code of an answer that failed:
// shows the error table's text for the code, in the edition's language, as an alert (a toast
// when it is short). A code the table lacks shows the generic text with the number filled in.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ErrorConfig;

class ErrorCodeCMD : public platform::TypedCommand<std::int32_t> {
public:
    // The table's text for the code, or the generic text with the number filled in.
    static std::string textOf(const ErrorConfig& errorConfig, std::int32_t code);

    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& code) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ErrorConfig> m_errorConfig;
};

} // namespace vexar
