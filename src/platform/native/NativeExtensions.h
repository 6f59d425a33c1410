// Opens the native extensions of the device by their ids: the maker's own extension (device log,
// update package, stopping the process) and the publisher kits of Android and iOS (account
// login, payment, level records). DesktopNativeExtensions serves the desktop edition, FakeNativeExtensions tests.
#pragma once

#include "platform/native/ExtensionContext.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class NativeExtensions {
public:
    // The maker's own extension: calls "AutoUpdate" (download URL, file name), "Trace" (one log
    // line) and "ForceStop"; reports "tolque_updateprogress" and "tolque_updateerror".
    static constexpr std::string_view MAKER_EXTENSION = "com.tolque.ext.tolque.TolqueExtension";
    // The publisher kit: calls "RivmoInit", "RivmoLogin", "RivmoPay", "RivmoRecordLevel" and
    // "RivmoSetLanguage"; reports "rivmo_login" (a JSON text with result, userid, token,
    // tokenexpire and sign) and "rivmo_pay".
    static constexpr std::string_view PUBLISHER_KIT = "com.tolque.ext.rivmo.RivmoExtension";
    // The publisher kit of the iOS editions: calls "RivmoMainLogin", "RivmoPayMethod" and
    // "RivmoLevelUp"; reports "loginAccountReturnUid" (a JSON text with uid, token, tokenExpire
    // and sign) and "accountLogOut".
    static constexpr std::string_view PUBLISHER_IOS_KIT = "com.tolque.ext.rivmo.RivmoIOSExtension";

    virtual ~NativeExtensions() = default;

    // A new context of the extension; null when the device has no extension of that id.
    virtual std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId) = 0;
};

} // namespace platform
