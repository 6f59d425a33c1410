/*
 * Binds each name to its field in the session's settings, so a value written through either is
 * seen through both.
 */
#include "login/kits/KitSettings.h"

#include "global/GameSession.h"

namespace vexar {

std::string& KitSettings::accountServiceHost = GameSession::s_session.m_settings.accountServiceHost;
std::string& KitSettings::ljPayNotifyUrl = GameSession::s_session.m_settings.ljPayNotifyUrl;
std::string& KitSettings::appName = GameSession::s_session.m_settings.appName;

} // namespace vexar
