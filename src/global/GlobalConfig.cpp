#include "global/GlobalConfig.h"

namespace vexar {

ILauncher* GlobalConfig::g_Loader = nullptr;
std::string GlobalConfig::CLIENTVERSION = "2014093005";
std::string GlobalConfig::CLIENTVERCODE;
std::string GlobalConfig::PACKAGE_NAME;
std::string GlobalConfig::g_language = "cn_s";
std::string GlobalConfig::g_Platform = "tolque";
bool GlobalConfig::g_bForAudit = false;
bool GlobalConfig::g_bTaobao = false;
bool GlobalConfig::g_bSound = true;
std::map<std::string, std::string> GlobalConfig::g_snsParam;

} // namespace vexar
