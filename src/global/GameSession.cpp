/*
 * Keeps one session object and resets it by assigning fresh structs to its parts, never by
 * replacing the object. References bound to its fields therefore stay valid through every reset.
 * Each change of the window environment also moves a counter that lives apart from the session.
 */
#include "global/GameSession.h"

#include "platform/log/Log.h"

#include <utility>

namespace vexar {
namespace {

// Kept outside the session: it must keep growing across fresh sessions.
std::uint64_t g_windowsChanges = 0;

} // namespace

GameSession GameSession::s_session;

void GameSession::newLogin() {
    s_session.m_login = Login{};
}

void GameSession::startFresh() {
    s_session.m_settings = Settings{};
    s_session.m_client = Client{};
    s_session.m_login = Login{};
    s_session.m_sigLoop.removeAll();
    s_session.m_windows = WindowEnvironment{};
    ++g_windowsChanges;
}

const WindowEnvironment& GameSession::windows() {
    return s_session.m_windows;
}

void GameSession::installWindows(WindowEnvironment environment) {
    // An incomplete environment is only reported; it is installed and counted like a complete one.
    if (!environment.loaders || !environment.assets || !environment.juggler) {
        platform::logError("GameSession: windows installed without their loader queue, texture store or "
                           "frame clock; they will show placeholders and stand still");
    }
    s_session.m_windows = std::move(environment);
    ++g_windowsChanges;
}

std::uint64_t GameSession::windowsGeneration() {
    return g_windowsChanges;
}

} // namespace vexar
