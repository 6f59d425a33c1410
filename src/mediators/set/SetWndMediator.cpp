/*
 * Wires each control of the settings panel to one handler, most of which only dispatch the event
 * that opens the next window. Handlers that need a condition go through check, which takes the
 * condition that must hold and the text for when it does not. Notices go through alert and group
 * loads through loadGroup, both of which borrow their message object from the pool. The injected
 * models and services are used when a click arrives, not in the constructor, so onInject has to
 * run before the first click.
 */
#include "mediators/set/SetWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "global/GlobalString.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "platform/app/AppRuntime.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/sound/SoundManager.h"
#include "tqfw/util/ObjectPool.h"

#include <nlohmann/json.hpp>

namespace vexar {
namespace {

// Payload of SHOW_DIRECT when the help button opens it.
constexpr std::int32_t TUTORIAL_TOPIC = 1;

} // namespace

SetWndMediator::SetWndMediator() {
    onClick(SetWnd::COPY_SNSID, [this](const std::string& id) { copyId(id); });
    // The switch knows two volumes, 1 for on and 0 for off; there is no level between.
    onClick(SetWnd::SOUND_SWITCHED, [this](bool on) { m_sounds->setVolume(on ? 1 : 0); });
    // The handler only shows the notice; it does not itself change any language setting.
    onClick(SetWnd::CHANGE_LANG, [this](const std::string& language) { alert(restartNotice(language)); });
    onClick(SetWnd::CLICK_EXCHANGE, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_EXCHANGECODE); });
    onClick(SetWnd::CLICK_RENAME, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_RENAME); });
    onClick(SetWnd::CLICK_GOV_INFO, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGOVINFO); });
    onClick(SetWnd::CLICK_EXIT, [this] { quitGame(); });
    onClick(SetWnd::CLICK_PLATFORM, [this] { m_platformModel->showPF(true); });
    onClick(SetWnd::CLICK_HELP, [this] {
        closeView({.keepHidden = true});
        loadGroup("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_DIRECT, TUTORIAL_TOPIC));
    });
    onClick(SetWnd::CLICK_DAYWORK, [this] {
        closeView({.keepHidden = true});
        m_dispatcher->dispatch(EnumEventType::SHOW_FIVEWORK);
    });
    onClick(SetWnd::CLICK_CHANGEPWD, [this] {
        // Changing the password takes a bound account, so a guest gets NEED_BIND and no window.
        if (check(!isGuest(), GlobalString::NEED_BIND)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_CHANGEPWD);
        }
    });
    onClick(SetWnd::CLICK_BIND, [this] {
        // The opposite condition to the password button: only a guest still has something to bind.
        if (check(isGuest(), GlobalString::NEED_NO_BIND)) {
            m_dispatcher->dispatch(EnumEventType::SHOW_BIND);
        }
    });
    onClick(SetWnd::CLICK_MOBILE, [this] { bindMobile(); });
    onClick(SetWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void SetWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_runtime);
    injector.inject(m_sounds);
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
}

std::string SetWndMediator::restartNotice(const std::string& language) {
    if (language == "de") {
        return "Sprache wurde geändert, die Änderung wird nach Neustart des Spiels aktualisiert.";
    }
    if (language == "es") {
        return "Se ha optado por cambiar de idioma, el idioma será cambiado después de la reanudación del juego.";
    }
    // Every language other than "de" and "es" gets the English text, so "en" and "fr" read the
    // same notice.
    return "We have already changed the language. After you restart the game you shall see.";
}

void SetWndMediator::copyId(const std::string& id) {
    m_runtime->clearClipboard();
    m_runtime->setClipboardText(id);
    alert(GlobalString::COPY_SNSID_OK);
}

void SetWndMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void SetWndMediator::loadGroup(const std::string& group, platform::DeferredEvent followUp) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // followUp is taken by value and moved on, so it must not be read after this line.
    request->init(group, std::move(followUp));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// A guest's account name carries the prefix the automatic guest registration gives it.
bool SetWndMediator::isGuest() const {
    // The empty test has to stay: find with an empty string returns 0, not npos, so an empty
    // prefix would turn every account into a guest.
    return !GlobalString::VISITOR_PREFIX.empty() &&
           m_loginModel->account.find(GlobalString::VISITOR_PREFIX) != std::string::npos;
}

void SetWndMediator::quitGame() {
    // The tests run left to right: the kit is asked only on "youku" and only when a loader exists.
    // If it answers false, the common QUIT_GAME below still runs.
    if (GlobalConfig::g_Platform == "youku" && GlobalConfig::g_Loader && GlobalConfig::g_Loader->quitThroughKit()) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::QUIT_GAME, true);
}

void SetWndMediator::bindMobile() {
    if (!check(!isGuest(), GlobalString::NEED_BIND)) {
        return;
    }
    const auto data = m_platformModel->data();
    // Without data the iterator is a mere placeholder; the test below looks at data first and so
    // never compares it.
    const auto bound = data ? data->find("isBindMobile") : nlohmann::json::const_iterator();
    // The type is tested before the value because get<bool> throws on a JSON value that is not a
    // boolean. A missing entry, or one such as 1 or "true", counts as not bound and leads to the
    // binding window.
    if (data && bound != data->end() && bound->is_boolean() && bound->get<bool>()) {
        alert(GlobalString::BINDED_MOBILE);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_BINDMOBILE);
}

} // namespace vexar
