// A UI component as a layout declares it: the kit's kind ("TextInput", "CheckBox", ...), the
// instance name and its properties. The layout runtime hands it to the factory that the kit has
// registered for the kind (see ComponentRegistry), then names and places what the factory made.
#pragma once

#include "platform/layout/LayoutProperties.h"

#include <string>

namespace platform {

struct LayoutComponent {
    std::string kind;
    std::string name;
    LayoutProperties properties;
};

} // namespace platform
