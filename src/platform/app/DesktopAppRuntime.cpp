/*
 * Gives the application its device facts, folders, dialogs, clipboard and web links on a Linux
 * desktop. The constructor settles the language and the three folders once, from Settings first
 * and the system second, so their getters return stored values, while the network state is worked
 * out on each query. Alerts, toasts and clipboard text go to the shell while one is set, and
 * otherwise end in the log. An opened address starts a child process, whose id is kept until a
 * poll registered with the application collects it.
 */
#include "platform/app/DesktopAppRuntime.h"

#include "platform/app/Application.h"
#include "platform/app/DesktopShell.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

constexpr const char* kFolderName = "vexar";

// An unset variable and an empty one look the same to callers. The view points into the
// environment itself, so it holds only until that variable is changed.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

std::filesystem::path homeFolder() {
    const std::string_view home = environment("HOME");
    if (!home.empty()) {
        return std::filesystem::path(home);
    }
    // Without HOME the user database is asked; the temporary folder is the last resort.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        return user->pw_dir;
    }
    return std::filesystem::temp_directory_path();
}

std::filesystem::path executableFolder() {
    std::error_code error;
    // On Linux this link names the running binary, so the result does not depend on the folder the
    // program was started from unless reading it fails.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

std::string_view localeOfMessages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset: with LC_ALL="" and LANG="de_DE.UTF-8" the search goes
        // on to LANG.
        if (const std::string_view value = environment(name); !value.empty()) {
            return value;
        }
    }
    return {};
}

void ensureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that already exists is no error. The error_code overload keeps a failure from
    // throwing, so construction goes on after the warning.
    std::filesystem::create_directories(folder, error);
    if (error) {
        logWarning("cannot create folder " + folder.string() + ": " + error.message());
    }
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test must come first, because std::equal reads prefix.size() characters from
    // text. The casts are needed since tolower is undefined for negative char values.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A web address the opener may receive: http or https, no control characters.
bool isOpenableWebAddress(std::string_view url) {
    const bool web = startsWithIgnoringCase(url, "http://") || startsWithIgnoringCase(url, "https://");
    return web && std::none_of(url.begin(), url.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               // Bytes from 0x80 up pass, so UTF-8 text in an address is accepted.
               return byte < 0x20 || byte == 0x7F;
           });
}

std::string describe(const NativeAlert& alert) {
    std::string line = "alert \"" + alert.title + "\": " + alert.text + " [";
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        // Buttons "OK" and "Cancel" end the line with [OK | Cancel]; an alert without buttons ends
        // it with [].
        line += (i ? " | " : "") + alert.buttons[i];
    }
    return line + "]";
}

bool anyInterfaceUpBesidesLoopback() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool up = false;
    // The loop stops at the first match, so a later entry cannot overwrite a true result; it
    // leaves no other way, so the list is always freed below.
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
        const bool running = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // ifa_addr may be null, so it is tested before its family is read.
        const bool hasAddress = entry->ifa_addr &&
                                (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        up = running && !loopback && hasAddress;
    }
    freeifaddrs(interfaces);
    return up;
}

} // namespace

DesktopAppRuntime::DesktopAppRuntime(Application& application) : DesktopAppRuntime(application, Settings()) {}

DesktopAppRuntime::DesktopAppRuntime(Application& application, Settings settings)
    : m_application(application), m_settings(std::move(settings)) {
    // A language given in Settings is taken as it stands; only the locale goes through
    // languageFromLocale.
    m_language = m_settings.language.empty() ? languageFromLocale(localeOfMessages()) : m_settings.language;
    if (m_settings.applicationFolder.empty()) {
        m_settings.applicationFolder = executableFolder();
    }
    if (m_settings.storageFolder.empty()) {
        m_settings.storageFolder = xdgFolder(environment("XDG_DATA_HOME"), homeFolder(), ".local/share");
    }
    if (m_settings.cacheFolder.empty()) {
        m_settings.cacheFolder = xdgFolder(environment("XDG_CACHE_HOME"), homeFolder(), ".cache");
    }
    ensureFolder(m_settings.storageFolder);
    ensureFolder(m_settings.cacheFolder);
    // Registered last, once all other members are ready. m_reaping is also declared last, so it is
    // destroyed before the m_openers list that the poll uses.
    m_reaping = m_application.addPoll([this] { reapFinishedOpeners(); });
}

DesktopAppRuntime::~DesktopAppRuntime() = default;

std::string DesktopAppRuntime::runtimeVersion() const { return "LNX 1,0,0,0"; }

std::string DesktopAppRuntime::os() const {
    utsname system{};
    if (uname(&system) != 0) {
        return "Linux";
    }
    return std::string(system.sysname) + " " + system.release;
}

void DesktopAppRuntime::showAlert(const NativeAlert& alert, AlertCallback onClose) {
    if (m_shell) {
        m_shell->showAlert(alert, std::move(onClose));
        return;
    }
    logInfo(describe(alert) + " (no window: answered with the first button)");
    // The answer is deferred even at 0 ms, so onClose does not run inside the caller's showAlert.
    // The callback is moved into the closure because the caller's argument is gone by then.
    m_application.setTimeout(0, [onClose = std::move(onClose)] {
        if (onClose) {
            onClose(0);
        }
    });
}

void DesktopAppRuntime::showToast(const std::string& text, std::int32_t durationCode) {
    if (m_shell) {
        m_shell->showToast(text, durationCode);
        return;
    }
    logInfo("toast: " + text);
}

bool DesktopAppRuntime::networkConnected() const {
    // With the setting empty, nothing is cached and the answer follows the interfaces as they
    // change.
    return m_settings.networkConnected.value_or(anyInterfaceUpBesidesLoopback());
}

bool DesktopAppRuntime::onWifi() const { return m_settings.onWifi.value_or(networkConnected()); }

void DesktopAppRuntime::clearClipboard() { setClipboardText(""); }

void DesktopAppRuntime::setClipboardText(const std::string& text) {
    if (m_shell) {
        m_shell->setClipboardText(text);
        return;
    }
    logWarning("no window, so no clipboard: the text was not copied");
}

void DesktopAppRuntime::openUrl(const std::string& url) {
    logInfo("open url: " + url);
    if (!isOpenableWebAddress(url)) {
        logWarning("refused to open an address that is not plain http or https: " + url);
        return;
    }
    // argv needs writable char pointers, so both strings are copied; the list must end with a null
    // pointer.
    std::string program = m_settings.urlOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number directly, so errno is not consulted.
    // It does not wait for the opener to finish.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        logError("cannot start " + program + " to open " + url + ": " + std::strerror(error));
        return;
    }
    m_openers.push_back(pid);
}

// Collects ended children so that they do not stay behind as zombies. WNOHANG makes waitpid return
// 0 for one still running, which stays listed for the next poll; ECHILD means there is no such
// child left to wait for, so its id is dropped too.
void DesktopAppRuntime::reapFinishedOpeners() {
    std::erase_if(m_openers, [](pid_t pid) {
        const pid_t result = waitpid(pid, nullptr, WNOHANG);
        return result == pid || (result < 0 && errno == ECHILD);
    });
}

void DesktopAppRuntime::terminate(std::int32_t code) {
    m_exitCode = code;
    m_application.stop();
}

// Cuts the encoding and modifier, then splits language from region. "zh_HK.UTF-8" becomes "zh_HK",
// then "zh" and "HK", and gives "zh-TW"; "de-AT" gives "de". Without a separator, substr up to
// npos keeps the whole text.
std::string DesktopAppRuntime::languageFromLocale(std::string_view locale) {
    const std::size_t end = locale.find_first_of(".@");
    locale = locale.substr(0, end);
    const std::size_t separator = locale.find_first_of("_-");
    std::string language(locale.substr(0, separator));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool isLanguageCode = (language.size() == 2 || language.size() == 3) &&
                                std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!isLanguageCode) {
        return "en"; // "C", "POSIX" or nothing
    }
    if (language != "zh") {
        return language;
    }
    // Only Chinese keeps a region, since it selects the script. A bare "zh" has an empty region
    // and gives "zh-CN".
    std::string region(separator == std::string_view::npos ? std::string_view() : locale.substr(separator + 1));
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool traditional = region == "TW" || region == "HK" || region == "MO";
    return traditional ? "zh-TW" : "zh-CN";
}

std::filesystem::path DesktopAppRuntime::xdgFolder(std::string_view xdgValue, const std::filesystem::path& home,
                                                   const std::filesystem::path& fallbackUnderHome) {
    const std::filesystem::path given(xdgValue);
    // XDG value "/data" gives "/data/vexar". An empty or relative value is ignored, so home
    // "/home/u" with ".cache" gives "/home/u/.cache/vexar".
    if (!xdgValue.empty() && given.is_absolute()) {
        return given / kFolderName;
    }
    return home / fallbackUnderHome / kFolderName;
}

} // namespace platform
