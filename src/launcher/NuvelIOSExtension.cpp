#include "launcher/NuvelIOSExtension.h"

namespace vexar {

NuvelIOSExtension::NuvelIOSExtension(platform::NativeExtensions& extensions)
    : NativeExtension(extensions, EXTENSION_ID) {}

void NuvelIOSExtension::login() {
    call("login");
}

void NuvelIOSExtension::loginInServerid(const std::string& serverId) {
    call("loginInServerid", {serverId});
}

void NuvelIOSExtension::payforSuccessStatistics(double price) {
    call("payforSuccessStatistics", {price});
}

} // namespace vexar
