/*
 * Plays the part of a user who gets from the login screens into the game by tapping what the stage
 * shows. Each call of act() takes at most one step, chosen afresh from the visible buttons, so a
 * step that led nowhere is simply tried again. The client's SHOW_CITY and SHOW_ZONE events switch
 * the login steps off and on, while message boxes are closed in either state. A box that will not
 * close sets m_missedStep, after which act() does nothing more.
 */
#include "soak/ClientDriver.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextInput.h"
#include "soak/StageTouch.h"
#include "uis/common/MessageBox.h"
#include "uis/login/RegCharWnd.h"
#include "views/TQViewManager.h"

#include <algorithm>
#include <vector>

namespace vexar::soak {

ClientDriver::ClientDriver(platform::Application& application, std::string account, std::string password)
    : m_application(application), m_account(std::move(account)), m_password(std::move(password)) {}

void ClientDriver::attach(platform::Container& client) {
    m_client = &client;
    // Both listeners capture this, so the driver must stay at its address for as long as they are
    // registered.
    m_listening += client.dispatcher().addEventListener(EnumEventType::SHOW_CITY,
                                                        [this](const platform::Event&) { m_inGame = true; });
    m_listening += client.dispatcher().addEventListener(EnumEventType::SHOW_ZONE,
                                                        [this](const platform::Event&) { m_inGame = false; });
}

std::string ClientDriver::act() {
    if (!m_missedStep.empty()) {
        return {};
    }
    // Counted in calls of act(): with a wait of 3, the three calls after a step return nothing and
    // the fourth looks again. A call that finds no step starts no wait.
    if (m_framesToWait > 0) {
        --m_framesToWait;
        return {};
    }
    std::string step = nextStep();
    if (!step.empty()) {
        m_framesToWait = FRAMES_BETWEEN_STEPS;
    }
    return step;
}

std::string ClientDriver::nextStep() {
    if (m_client == nullptr) {
        return {};
    }
    if (closeMessageBox()) {
        return "message box OK";
    }
    // Checked again here because closeMessageBox() may just have set m_missedStep and returned
    // false; without this a login step would still follow in the same call.
    if (m_inGame || !m_missedStep.empty()) {
        return {};
    }
    if (createCharacter()) {
        return "character created";
    }
    // Both buttons are looked up before either tap, so the role is not tapped until it can also be
    // confirmed.
    if (const auto role = shown("scroll.btnitem"), ok = shown("btnok"); role && ok) {
        tap(*role);
        tap(*ok);
        return "first role";
    }
    if (logIn()) {
        return "login";
    }
    if (const auto start = shown("btnstart")) {
        tap(*start);
        return "start";
    }
    return {};
}

bool ClientDriver::closeMessageBox() {
    const auto ok = shownIn<MessageBox>("btnok");
    // Under a modal window opened after it (the role list), the box waits for what covers it to go.
    if (!ok || !touchReaches(*ok)) {
        return false;
    }
    const auto box = m_client->find<TQViewManager>()->getView<MessageBox>();
    // Taken before the tap, to tell a box that stayed from one reused at once: if alert B replaces
    // alert A, the button still shows but the data differs, and A counts as closed.
    const auto shownAlert = box->data();
    tap(*ok);
    if (shownIn<MessageBox>("btnok") && box->data() == shownAlert) {
        m_missedStep = "the message box \"" + (shownAlert ? shownAlert->message : std::string()) +
                       "\" stayed after a tap on its OK";
        return false;
    }
    return true;
}

bool ClientDriver::createCharacter() {
    const auto start = shownIn<RegCharWnd>("btnstart");
    if (!start) {
        return false;
    }
    // Tapped before the start button, so that a name is asked for before the character is
    // submitted; a window without this button goes straight on.
    if (const auto randomName = shownIn<RegCharWnd>("btnrandom")) {
        tap(*randomName);
    }
    tap(*start);
    return true;
}

template <typename View>
std::shared_ptr<platform::DisplayObject> ClientDriver::shownIn(std::string_view path) const {
    const auto views = m_client->find<TQViewManager>();
    const auto view = views ? views->getView<View>() : nullptr;
    // A view the manager still holds but that is off the stage counts as not shown.
    return view && view->stage() != nullptr ? shownBelow(view, path) : nullptr;
}

bool ClientDriver::logIn() {
    if (const auto remembered = shown("login.btnlogin")) {
        tap(*remembered);
        return true;
    }
    const auto ownAccount = shown("operation.btnoplogin");
    if (!ownAccount) {
        return false;
    }
    // The tap runs a frame, which lets the client react before the account fields are looked up.
    tap(*ownAccount);
    type("other.txtname", m_account);
    type("other.txtpwd", m_password);
    if (const auto login = shown("other.btnotherlogin")) {
        tap(*login);
    }
    // True even if the login button did not show, since a tap was made; the next step starts again
    // from whatever is visible then.
    return true;
}

std::shared_ptr<platform::DisplayObject> ClientDriver::shown(std::string_view path) const {
    const auto views = m_client->find<TQViewManager>();
    if (!views) {
        return nullptr;
    }
    // Searched from the modal layer, then from the mask layer down to the scene, so where two
    // layers hold the same path the first in this order wins.
    std::vector<std::shared_ptr<platform::DisplayObject>> layers = {views->modalLayer()};
    for (int index = TQViewManager::MASK_LAYER; index >= TQViewManager::SCENE_LAYER; --index) {
        layers.push_back(views->layer(index));
    }
    for (const auto& layer : layers) {
        if (auto found = shownBelow(layer, path)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::DisplayObject>
ClientDriver::shownBelow(const std::shared_ptr<platform::DisplayObject>& from, std::string_view path) {
    auto found = from;
    // Follows the path one name at a time: "login.btnlogin" looks up "login" (0 to 5), then
    // "btnlogin" below it (6 to 14), and ends as 15 passes the size of 14. A name not found ends
    // it with null.
    for (std::size_t at = 0; found && at <= path.size();) {
        const std::size_t dot = std::min(path.find('.', at), path.size());
        found = visibleBelow(found, path.substr(at, dot - at));
        at = dot + 1;
    }
    return found;
}

// Runs a frame only if the touch was made, so callers that look at the stage afterwards see it one
// frame on.
void ClientDriver::tap(const platform::DisplayObject& object) {
    if (touchCentre(object)) {
        m_application.runFrame();
    }
}

void ClientDriver::type(std::string_view path, std::string_view text) {
    const auto input = shown(path);
    if (!input) {
        return;
    }
    tap(*input);
    // Types only if the tap gave this very input the focus; otherwise the text could land in
    // another field.
    if (const auto focused = platform::TextInput::focusedInput(); focused == input) {
        focused->insertText(text);
    }
}

} // namespace vexar::soak
