// Settings fixed when the client starts: platform key, language, versions, store-review mode,
// the outside-shop flag, the launcher object and the sound switch. The launcher writes them once
// just before it creates the client; everything else only reads them, except the sound switch,
// which the settings window toggles. Each is a reference bound to its field in the session
// (GameSession), read and written in place on the one application thread.
#pragma once

#include <map>
#include <string>

namespace vexar {

// The launcher's services to the client (resource locations and sizes, file writing, the
// loading screen, the native extensions, quitting); declared with the launcher.
class ILauncher;

class GlobalConfig final {
public:
    GlobalConfig() = delete;

    // The launcher object; not owned. Null until the launcher starts the client, and the
    // launcher lives until the process ends.
    static ILauncher*& g_Loader;

    // The resource version the update reached: ten digits, compared as text.
    static std::string& CLIENTVERSION;
    // Version of the installed package; empty while the launcher has not set it.
    static std::string& CLIENTVERCODE;
    // The application package id.
    static std::string& PACKAGE_NAME;
    // "cn_s", "cn_t", "en", "es" or "de".
    static std::string& g_language;
    // Platform key of the edition (a store or publisher, such as "and_eur" or "baidu").
    static std::string& g_Platform;
    // Store-review mode: neutral names and pictures, fewer features, no debug console.
    static bool& g_bForAudit;
    // Payments inside the client are off; top-up points to an outside shop instead.
    static bool& g_bTaobao;
    // While off, the global sound volume is 0.
    static bool& g_bSound;
    // Optional start parameters ("serverid", "host", "port"); nothing fills them, so readers
    // take their ordinary paths.
    static std::map<std::string, std::string>& g_snsParam;
    // The edition's social page, which the customer-service building opens in the "cn_t"
    // edition; empty until the edition sets it, and then nothing is opened.
    static std::string& g_socialPageUrl;
    // Scheme, host and folder of the edition's notice server, before the notice paths; empty:
    // the edition shows no notices.
    static std::string& g_noticeServer;
};

} // namespace vexar
