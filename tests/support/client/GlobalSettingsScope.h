// The process-wide settings that an edition fixes at start-up and that tests change: the
// launcher's settings of GlobalConfig, the device and summer-time flags and the Chinese numerals
// of GlobalVar, and the store kits' settings. Saved when the scope begins and put back when it
// ends, so one test's edition never leaks into the next.
#pragma once

#include <array>
#include <map>
#include <string>

namespace vexar {
class ILauncher;
}

namespace testsupport {

class GlobalSettingsScope {
public:
    GlobalSettingsScope();
    ~GlobalSettingsScope();
    GlobalSettingsScope(const GlobalSettingsScope&) = delete;
    GlobalSettingsScope& operator=(const GlobalSettingsScope&) = delete;

private:
    vexar::ILauncher* m_launcher;
    std::string m_clientVersion;
    std::string m_clientVersionCode;
    std::string m_packageName;
    std::string m_language;
    std::string m_platform;
    bool m_audit;
    bool m_taobao;
    bool m_sound;
    std::map<std::string, std::string> m_snsParam;
    bool m_mobile;
    bool m_summer;
    std::array<std::string, 10> m_chineseNum;
    std::string m_accountServiceHost;
    std::string m_ljPayNotifyUrl;
    std::string m_appName;
};

} // namespace testsupport
