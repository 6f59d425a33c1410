/*
 * Keeps screens in a map by id and attaches at most one of them as a child, the one named by
 * m_activeId. Showing a screen and removing the active one go through clearScreen, so the id and
 * the attached child change together.
 */
#include "platform/ui/ScreenNavigator.h"

#include "platform/log/Log.h"

namespace platform {

void ScreenNavigator::addScreen(const std::string& id, std::shared_ptr<DisplayObject> screen) {
    if (!screen) {
        logWarning("ScreenNavigator.addScreen: no screen given for \"" + id + "\"");
        return;
    }
    if (!m_screens.emplace(id, std::move(screen)).second) {
        logError("ScreenNavigator.addScreen: a screen \"" + id + "\" exists already");
    }
}

void ScreenNavigator::removeScreen(const std::string& id) {
    if (id == m_activeId) {
        clearScreen();
    }
    m_screens.erase(id);
}

void ScreenNavigator::removeAllScreens() {
    clearScreen();
    m_screens.clear();
}

std::shared_ptr<DisplayObject> ScreenNavigator::showScreen(const std::string& id) {
    const auto found = m_screens.find(id);
    if (found == m_screens.end()) {
        logError("ScreenNavigator.showScreen: there is no screen \"" + id + "\"");
        return nullptr;
    }
    const std::shared_ptr<DisplayObject> screen = found->second;
    // The parent is checked too, since the screen may have been taken out from elsewhere while its
    // id stayed active; it is then attached again.
    if (id == m_activeId && screen->parent() == this) {
        return screen;
    }
    clearScreen();
    m_activeId = id;
    addChild(screen);
    return screen;
}

void ScreenNavigator::clearScreen() {
    // Looked up before the id is cleared, because the lookup goes through m_activeId.
    const auto screen = activeScreen();
    m_activeId.clear();
    if (screen && screen->parent() == this) {
        removeChild(screen.get());
    }
}

std::shared_ptr<DisplayObject> ScreenNavigator::activeScreen() const {
    const auto found = m_screens.find(m_activeId);
    return m_activeId.empty() || found == m_screens.end() ? nullptr : found->second;
}

} // namespace platform
