// The makers of the models that need more than their constructor without arguments, named by
// their rows in the start-up list of models (commands/init/registry/models.txt).
#pragma once

#include <memory>

namespace vexar {

class PingModel;

// The ping model runs its clock on the display engine's frame clock; without a running engine
// it throws.
std::shared_ptr<PingModel> makePingModel();

} // namespace vexar
