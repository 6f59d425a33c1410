// A bean that counts how often the container announces views of one window class, as a
// mediator of that class would hear them; a window shown again from the cache leaves the count
// as it was.
#pragma once

#include "platform/container/Bean.h"
#include "platform/container/Wiring.h"

#include <memory>

namespace testsupport {

template <typename View>
class ViewAnnouncements : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override {
        wiring.onViewAdded<View>([this](const std::shared_ptr<View>&) { ++added; });
    }

    int added = 0;
};

} // namespace testsupport
