// The error of the object container: a missing bean, a second binding for one event name, a bean
// that cannot be filed. Thrown by Container, its Injector and addBean, and logged where it is raised.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // Logs the message at error level and throws it: the container's failures are never quiet.
    [[noreturn]] static void raise(const std::string& message);
};

} // namespace platform
