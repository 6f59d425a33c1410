// Shows one of several screens at a time, each registered under an id: the tab panels of the
// window frames. Showing a screen attaches it with the ordinary add and detaches the one shown
// before with the ordinary remove (neither is disposed), so a panel's mediator is bound while
// the panel shows inside an attached window. The navigator takes the size of its screen.
#pragma once

#include "platform/display/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

class ScreenNavigator : public Sprite {
public:
    ScreenNavigator() = default;

    // An id that is taken already is logged and keeps its screen.
    void addScreen(const std::string& id, std::shared_ptr<DisplayObject> screen);
    // The screen is detached first when it is showing.
    void removeScreen(const std::string& id);
    void removeAllScreens();
    bool hasScreen(const std::string& id) const { return m_screens.contains(id); }

    // The screen now showing; showing the one that shows already changes nothing. An unknown id
    // is logged and gives nullptr, leaving the screen shown before.
    std::shared_ptr<DisplayObject> showScreen(const std::string& id);
    // Detaches the screen showing, if any.
    void clearScreen();
    const std::string& activeScreenID() const { return m_activeId; }
    std::shared_ptr<DisplayObject> activeScreen() const;

private:
    std::map<std::string, std::shared_ptr<DisplayObject>, std::less<>> m_screens;
    std::string m_activeId;
};

} // namespace platform
