/*
 * Adds the one bean that no registration list makes, then drives the other start-up steps purely
 * by raising events from a fixed table.
 */
#include "commands/init/InitBeansCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/BeanAddition.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"

namespace vexar {

const std::array<platform::EventKey<platform::NoData>, 6>& InitBeansCMD::startUpEvents() {
    // The order is a dependency order: configs come before the models that inject them, and
    // mediators after both.
    static const std::array<platform::EventKey<platform::NoData>, 6> events = {
        EnumEventType::INIT_CONFIGS,    EnumEventType::INIT_MODELS,   EnumEventType::INIT_PROTO,
        EnumEventType::INIT_CONTROLLER, EnumEventType::INIT_MEDIATOR, EnumEventType::INIT_PLATFORM,
    };
    return events;
}

void InitBeansCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void InitBeansCMD::execute(const platform::Event&) {
    // Added ahead of the events because RegProtosCMD injects this service during INIT_PROTO.
    platform::addBean(*m_dispatcher, std::make_shared<SocketService>());
    for (const auto& event : startUpEvents()) {
        m_dispatcher->dispatch(event);
    }
}

} // namespace vexar
