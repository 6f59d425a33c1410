// The native extensions of the desktop edition, which has neither the maker's native code nor a
// publisher kit. The maker's extension writes its log lines to the trace output and logs the
// calls it cannot carry out; the Android publisher kit logs every call and answers a login or a
// payment on the next frame with result 0 (no kit: nobody is logged in and nothing is paid). The
// iOS publisher kit only logs its calls: its login report would log anybody in, so it never
// comes. Other ids have no extension. The application must outlive every context made here.
#pragma once

#include "platform/native/NativeExtensions.h"

namespace platform {

class Application;

class DesktopNativeExtensions final : public NativeExtensions {
public:
    explicit DesktopNativeExtensions(Application& application) : m_application(application) {}

    std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId) override;

    // The level of the desktop kit's answers: a JSON text with "result" 0.
    static constexpr std::string_view NOT_AVAILABLE = R"({"result":0})";

private:
    Application& m_application;
};

} // namespace platform
