// The settings panel's mediator: copies the account id to the system clipboard, sets the sound
// volume the switch asks for, shows the restart notice of a new language, and turns the
// panel's buttons into the windows and steps they lead to; the account buttons of "ios" first
// check whether the account is a guest's.
#pragma once

#include "mediators/WndMediator.h"
#include "platform/events/DeferredEvent.h"
#include "uis/set/SetWnd.h"

#include <memory>
#include <string>

namespace platform {
class AppRuntime;
class SoundManager;
} // namespace platform

namespace vexar {

class LoginModel;
class PlatformModel;

class SetWndMediator : public WndMediator<SetWnd> {
public:
    SetWndMediator();

    // The notice, in the language chosen, that the change shows after a restart.
    static std::string restartNotice(const std::string& language);

protected:
    void onInject(platform::Injector& injector) override;

private:
    void copyId(const std::string& id);
    void alert(const std::string& text);
    void loadGroup(const std::string& group, platform::DeferredEvent followUp);
    bool isGuest() const;
    void bindMobile();
    // "youku" quits through its kit's own exit flow; every other edition quits to the login
    // screen with a logout from the kit.
    void quitGame();

    std::shared_ptr<platform::AppRuntime> m_runtime;
    std::shared_ptr<platform::SoundManager> m_sounds;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
};

} // namespace vexar
