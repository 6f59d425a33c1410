// The common part of the launcher's wrappers of native extensions (TolqueExtension,
// RivmoExtension and the kits of the Chinese editions): opens the extension's context by its id,
// sends each operation as one named call, and raises every status event of the native side
// again, unchanged, as a STATUS event whose data is the platform::NativeStatus (a wrapper whose
// kit reports otherwise re-raises them its own way). Without the extension on the device the
// calls go nowhere, getters answer nothing and no status ever comes; nothing is reported, as for
// a native call that failed.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/native/ExtensionContext.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class NativeExtensions;
}

namespace vexar {

class NativeExtension : public platform::EventDispatcher {
public:
    static constexpr platform::EventKey<platform::NativeStatus> STATUS{"status"};

    NativeExtension(platform::NativeExtensions& extensions, const std::string& extensionId);
    ~NativeExtension() override;

protected:
    void call(const std::string& functionName, const platform::NativeArguments& arguments = {});
    // A getter of the native side; none without the extension or when it has no value.
    std::optional<platform::NativeArgument> ask(const std::string& functionName,
                                                const platform::NativeArguments& arguments = {});
    virtual void onNativeStatus(const platform::NativeStatus& status) { dispatch(STATUS, status); }

private:
    std::shared_ptr<platform::ExtensionContext> m_context;
    platform::ScopedConnection m_status;
};

} // namespace vexar
