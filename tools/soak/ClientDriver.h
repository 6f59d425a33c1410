// The player of the soak, on the headless desktop edition: whatever the client shows on the way
// into the game it answers as a player does, with taps at the centre of what it means and typing
// into the focused input. It closes the message box with its OK (the forced disconnect's box,
// and the lost connection's, whose OK quits to server selection), starts from server selection,
// logs in with the own account (typed the first time, the remembered one after), takes the
// first role of the list and, for a role without a head, creates the character with a random
// name and the first head. Once the client has entered the game (SHOW_CITY) it answers only the
// message box, until the client is back at server selection (SHOW_ZONE). After each step it lets
// the client answer for a while before the next.
//
// A box whose OK a tap would not reach (under a modal window opened after it) is left until what
// covers it goes. A tap on the box's OK must close the box (or show the next alert in it): one
// that leaves the same alert showing is no step taken: the driver tells what it missed
// (missedStep) and takes no step after it, instead of tapping the same box for ever.
#pragma once

#include "platform/signal/Connection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Application;
class Container;
class DisplayObject;
} // namespace platform

namespace vexar::soak {

class ClientDriver {
public:
    // Frames left to the client after each step.
    static constexpr std::int32_t FRAMES_BETWEEN_STEPS = 30;

    ClientDriver(platform::Application& application, std::string account, std::string password);

    // The client's container, once the client has started; before its start-up chain runs.
    void attach(platform::Container& client);

    // Called once per frame: takes the next step when one is due and something to answer shows.
    // Returns the step taken, or an empty text.
    std::string act();
    // What the last step meant and did not do ("the message box ... stayed after a tap on its
    // OK"), once such a step was tried; empty while every step did what it meant.
    const std::string& missedStep() const { return m_missedStep; }

private:
    std::string nextStep();
    bool closeMessageBox();
    bool createCharacter();
    bool logIn();

    // What the client shows at a dotted path of names ("other.txtname"), each step found among
    // the visible objects anywhere below the one before, the first below the view manager's
    // layers (the modal layer first); nullptr when nothing is.
    std::shared_ptr<platform::DisplayObject> shown(std::string_view path) const;
    // The same below one view of the client, which must be on the stage.
    template <typename View> std::shared_ptr<platform::DisplayObject> shownIn(std::string_view path) const;
    static std::shared_ptr<platform::DisplayObject>
    shownBelow(const std::shared_ptr<platform::DisplayObject>& from, std::string_view path);
    void tap(const platform::DisplayObject& object);
    void type(std::string_view path, std::string_view text);

    platform::Application& m_application;
    std::string m_account;
    std::string m_password;
    platform::Container* m_client = nullptr;
    std::string m_missedStep;
    platform::ConnectionBag m_listening;
    bool m_inGame = false;
    std::int32_t m_framesToWait = 0;
};

} // namespace vexar::soak
