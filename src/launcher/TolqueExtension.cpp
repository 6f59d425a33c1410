/*
 * Passes update, logging and stop requests to the native extension by name, with no result
 * returned.
 */
#include "launcher/TolqueExtension.h"

#include "platform/native/NativeExtensions.h"

namespace vexar {

TolqueExtension::TolqueExtension(platform::NativeExtensions& extensions)
    : NativeExtension(extensions, std::string(platform::NativeExtensions::MAKER_EXTENSION)) {}

void TolqueExtension::autoUpdate(const std::string& url, const std::string& fileName) {
    // The native names start with a capital, unlike the methods; renaming a method must leave them
    // alone.
    call("AutoUpdate", {url, fileName});
}

void TolqueExtension::trace(const std::string& line) {
    call("Trace", {line});
}

void TolqueExtension::forceStop() {
    call("ForceStop");
}

} // namespace vexar
