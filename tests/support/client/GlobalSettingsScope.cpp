/*
 * Copies a fixed set of global settings on construction and writes the copies back on destruction.
 * The restore also happens when a test leaves early through a failed assertion, as it hangs on the
 * object's lifetime. Nested scopes unwind from the inner to the outer, each restoring the values
 * it found. A further setting needs a member, an initializer and an assignment in the destructor.
 */
#include "support/client/GlobalSettingsScope.h"

#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "login/kits/KitSettings.h"

namespace testsupport {

using vexar::GlobalConfig;
using vexar::GlobalVar;
using vexar::KitSettings;

GlobalSettingsScope::GlobalSettingsScope()
    : m_launcher(GlobalConfig::g_Loader), m_clientVersion(GlobalConfig::CLIENTVERSION),
      m_clientVersionCode(GlobalConfig::CLIENTVERCODE), m_packageName(GlobalConfig::PACKAGE_NAME),
      m_language(GlobalConfig::g_language), m_platform(GlobalConfig::g_Platform),
      m_audit(GlobalConfig::g_bForAudit), m_taobao(GlobalConfig::g_bTaobao), m_sound(GlobalConfig::g_bSound),
      m_snsParam(GlobalConfig::g_snsParam), m_mobile(GlobalVar::g_bMobile), m_summer(GlobalVar::g_bSummer),
      m_chineseNum(GlobalVar::g_chineseNum), m_accountServiceHost(KitSettings::accountServiceHost),
      m_ljPayNotifyUrl(KitSettings::ljPayNotifyUrl), m_appName(KitSettings::appName) {}

GlobalSettingsScope::~GlobalSettingsScope() {
    // Only the pointer was saved, not the launcher itself, so that object must still exist if the
    // setting is used after the scope.
    GlobalConfig::g_Loader = m_launcher;
    GlobalConfig::CLIENTVERSION = m_clientVersion;
    GlobalConfig::CLIENTVERCODE = m_clientVersionCode;
    GlobalConfig::PACKAGE_NAME = m_packageName;
    GlobalConfig::g_language = m_language;
    GlobalConfig::g_Platform = m_platform;
    GlobalConfig::g_bForAudit = m_audit;
    GlobalConfig::g_bTaobao = m_taobao;
    GlobalConfig::g_bSound = m_sound;
    GlobalConfig::g_snsParam = m_snsParam;
    GlobalVar::g_bMobile = m_mobile;
    GlobalVar::g_bSummer = m_summer;
    GlobalVar::g_chineseNum = m_chineseNum;
    KitSettings::accountServiceHost = m_accountServiceHost;
    KitSettings::ljPayNotifyUrl = m_ljPayNotifyUrl;
    KitSettings::appName = m_appName;
}

} // namespace testsupport
