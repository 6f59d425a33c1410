// Runs on ERROR_CODE, which answer commands raise with the result code of an answer that failed:
// shows the error table's text for the code, in the edition's language, as an alert (a toast
// when it is short). A code the table lacks shows the generic text with the number filled in.
#pragma once

#include "platform/container/Command.h"

#include <any>
#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ErrorConfig;

class ErrorCodeCMD : public platform::Command {
public:
    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

    // The code an event carries: a number of any arithmetic type, converted as the game converts
    // numbers to int (NaN gives 0, large values wrap); any other data, a flag included, gives 0.
    static std::int32_t codeOf(const std::any& data);

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ErrorConfig> m_errorConfig;
};

} // namespace vexar
