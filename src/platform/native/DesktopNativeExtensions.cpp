#include "platform/native/DesktopNativeExtensions.h"

#include "platform/app/Application.h"
#include "platform/console/Trace.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Builds the call as source-like text: "RivmoPay" with the text "gold" and the integer 5 becomes
// RivmoPay("gold", 5).
std::string describeCall(const std::string& functionName, const NativeArguments& arguments) {
    std::string text = functionName + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        text += (i == 0 ? "" : ", ") + describeArgument(arguments[i]);
    }
    return text + ")";
}

class DesktopMakerExtension final : public ExtensionContext {
public:
    DesktopMakerExtension() : ExtensionContext(std::string(NativeExtensions::MAKER_EXTENSION)) {}

    void call(const std::string& functionName, const NativeArguments& arguments) override {
        if (functionName == "Trace") {
            // The pointer is null when there is no argument or the first one is not a text; an
            // empty line is traced then.
            const auto* line = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
            trace(line != nullptr ? *line : std::string());
            return;
        }
        logInfo("maker extension: " + describeCall(functionName, arguments) +
                " is not available on the desktop");
    }
};

// weak_from_this works only for an object owned by a shared_ptr, so contexts must be made with
// make_shared as below; otherwise the weak pointer is empty and no answer would be raised.
class DesktopPublisherKit final : public ExtensionContext,
                                  public std::enable_shared_from_this<DesktopPublisherKit> {
public:
    explicit DesktopPublisherKit(Application& application)
        : ExtensionContext(std::string(NativeExtensions::PUBLISHER_KIT)), m_application(application) {}

    void call(const std::string& functionName, const NativeArguments& arguments) override {
        logInfo("publisher kit (none on the desktop): " + describeCall(functionName, arguments));
        if (functionName == "RivmoLogin") {
            answerLater("rivmo_login");
        } else if (functionName == "RivmoPay") {
            answerLater("rivmo_pay");
        }
    }

private:
    void answerLater(const std::string& code) {
        // Held weakly, so a waiting timer does not keep a dropped context alive; its answer is
        // then skipped.
        const std::weak_ptr<DesktopPublisherKit> self = weak_from_this();
        // The zero delay still goes through the timer, which keeps the rule that no status event
        // is raised from inside call().
        m_application.setTimeout(0, [self, code] {
            if (const auto kit = self.lock()) {
                // The locked pointer keeps the context alive while listeners run, even if one of
                // them drops the last other reference.
                kit->raiseStatus({code, std::string(DesktopNativeExtensions::NOT_AVAILABLE)});
            }
        });
    }

    Application& m_application;
};

class DesktopIOSPublisherKit final : public ExtensionContext {
public:
    DesktopIOSPublisherKit() : ExtensionContext(std::string(NativeExtensions::PUBLISHER_IOS_KIT)) {}

    void call(const std::string& functionName, const NativeArguments& arguments) override {
        logInfo("iOS publisher kit (none on the desktop): " + describeCall(functionName, arguments));
    }
};

} // namespace

std::shared_ptr<ExtensionContext>
DesktopNativeExtensions::createExtensionContext(const std::string& extensionId) {
    if (extensionId == MAKER_EXTENSION) {
        return std::make_shared<DesktopMakerExtension>();
    }
    if (extensionId == PUBLISHER_KIT) {
        return std::make_shared<DesktopPublisherKit>(m_application);
    }
    if (extensionId == PUBLISHER_IOS_KIT) {
        return std::make_shared<DesktopIOSPublisherKit>();
    }
    logWarning("no native extension " + extensionId + " on the desktop");
    return nullptr;
}

} // namespace platform
