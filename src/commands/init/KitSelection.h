// Which login and payment kit each edition has, and how the kit is made over the models the
// platform model injects. The one place of the client that knows every kit: the start-up gives it
// to the platform model (RegModelsCMD), which has its kit made when it is added.
#pragma once

#include "services/IPlatformService.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexar {

class PlatformModel;

class KitSelection final {
public:
    KitSelection() = delete;

    // The kit that the selection names for a key (exact, case-sensitive), such as
    // "RivmoService" for "and_eur"; empty for a key without one, "tolque" among them.
    static std::string_view kitFor(std::string_view platformKey);
    // The selection as the client runs it: the kit kitFor names, once that kit is built.
    static std::unique_ptr<IPlatformService> selectService(const std::string& platformKey,
                                                           PlatformModel& model);
};

// The platform model over the kit selection, as the model registry makes it.
std::shared_ptr<PlatformModel> makePlatformModel();

} // namespace vexar
