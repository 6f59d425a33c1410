/*
 * Builds the ping model over the juggler of the engine running at the time of the call.
 */
#include "commands/init/ModelMakers.h"

#include "models/PingModel.h"
#include "platform/engine/DisplayEngine.h"

#include <stdexcept>

namespace vexar {

std::shared_ptr<PingModel> makePingModel() {
    auto* engine = platform::DisplayEngine::current();
    // Tested first because the juggler is read through this pointer.
    if (engine == nullptr) {
        throw std::runtime_error("no display engine runs, so the ping model has no frame clock");
    }
    return std::make_shared<PingModel>(engine->juggler());
}

} // namespace vexar
