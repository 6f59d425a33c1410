// The ping model with the beans it injects: a socket service without connections, the frame
// loop of a manual clock and the program's frame clock. For the tests of the models and
// commands that read the server's clock. The container owns the beans, so they live as long as
// it does, whichever of the two a fixture drops first.
#pragma once

#include "models/PingModel.h"
#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"

#include <memory>

namespace modeltest {

class PingModelBeans {
public:
    // Adds the beans, the ping model last, and returns the ping model.
    static std::shared_ptr<vexar::PingModel> addTo(platform::Container& container) {
        const auto loop = std::make_shared<Loop>();
        container.addBean(platform::BeanAddition::of(std::shared_ptr<platform::Application>(loop, &loop->app)));
        container.addBean(platform::BeanAddition::of(std::make_shared<platform::Juggler>()));
        container.addBean(platform::BeanAddition::of(std::make_shared<vexar::SocketService>()));
        auto pingModel = std::make_shared<vexar::PingModel>();
        container.addBean(platform::BeanAddition::of(pingModel));
        return pingModel;
    }

private:
    struct Loop {
        platform::ManualClock clock;
        platform::Application app{clock};
    };
};

} // namespace modeltest
