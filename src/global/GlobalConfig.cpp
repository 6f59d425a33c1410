/*
 * Binds each setting's name to its field in the one static session, so a write through the name
 * changes the session and a reset there shows here at once. Binding takes only the field's
 * address; the value behind it is ready once the session's own static initialization has run.
 */
#include "global/GlobalConfig.h"

#include "global/GameSession.h"

namespace vexar {

// A reference to the pointer itself, so assigning it changes which launcher the session points to.
ILauncher*& GlobalConfig::g_Loader = GameSession::s_session.m_settings.g_Loader;
std::string& GlobalConfig::CLIENTVERSION = GameSession::s_session.m_settings.CLIENTVERSION;
std::string& GlobalConfig::CLIENTVERCODE = GameSession::s_session.m_settings.CLIENTVERCODE;
std::string& GlobalConfig::PACKAGE_NAME = GameSession::s_session.m_settings.PACKAGE_NAME;
std::string& GlobalConfig::g_language = GameSession::s_session.m_settings.g_language;
std::string& GlobalConfig::g_Platform = GameSession::s_session.m_settings.g_Platform;
bool& GlobalConfig::g_bForAudit = GameSession::s_session.m_settings.g_bForAudit;
bool& GlobalConfig::g_bTaobao = GameSession::s_session.m_settings.g_bTaobao;
bool& GlobalConfig::g_bSound = GameSession::s_session.m_settings.g_bSound;
std::map<std::string, std::string>& GlobalConfig::g_snsParam = GameSession::s_session.m_settings.g_snsParam;
std::string& GlobalConfig::g_socialPageUrl = GameSession::s_session.m_settings.socialPageUrl;
std::string& GlobalConfig::g_noticeServer = GameSession::s_session.m_settings.noticeServer;

} // namespace vexar
