// The desktop edition started against a fresh sandbox and logged in by taps and typing, as a
// player does it; the end-to-end tests derive from it and keep only their own checks. The free
// functions are the frame step, the tap and the search for what is shown that every test of the
// desktop edition shares.
#pragma once

#include "Screenshot.h"
#include "platform/console/Trace.h"
#include "app/DesktopEdition.h"
#include "platform/time/Clock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "soak/StageTouch.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
class Container;
class DisplayObject;
} // namespace platform

namespace apptest {

// Runs frames of 16 ms, answering HTTP and the sandbox's servers as they come, until done or
// thirty seconds of polling have passed.
bool runUntil(platform::ManualClock& clock, vexar::DesktopEdition& edition, vexar::sandbox::Sandbox& sandbox,
              const std::function<bool()>& done);

// A tap at the centre of what an object covers, and the shown object of a name below another,
// as the soak and the monkey find and tap them.
using vexar::soak::touchCentre;
using vexar::soak::visibleBelow;

// The servers' time of a test: from a moment it sets, moving with the test's manual clock.
class FollowingWallClock final : public platform::WallClock {
public:
    FollowingWallClock(std::int64_t startSeconds, const platform::ManualClock& clock)
        : m_startSeconds(static_cast<double>(startSeconds)), m_startMs(clock.nowMs()), m_clock(clock) {}
    double nowSeconds() const override {
        return m_startSeconds + static_cast<double>(m_clock.nowMs() - m_startMs) / 1000.0;
    }
    std::int32_t utcOffsetMinutes(double) const override { return 0; }
    // Moves the servers' time on by that much, the test's clock left as it is.
    void jump(std::int64_t seconds) { m_startSeconds += static_cast<double>(seconds); }

private:
    double m_startSeconds;
    std::int64_t m_startMs;
    const platform::ManualClock& m_clock;
};

class SandboxClientTest : public testing::Test {
protected:
    ~SandboxClientTest() override;

    void SetUp() override;
    // Fails the test on a control that a window names and its layout lacks: each such "not
    // found" line of the client's log.
    void TearDown() override;
    // A test's own listeners on the client's dispatcher, added before the client starts up.
    virtual void listen(platform::Container&) {}
    // A test's own changes to the sandbox's settings, before the sandbox starts.
    virtual void configureSandbox(vexar::sandbox::SandboxSettings&) {}
    // The sandbox's time at the start, in seconds since 1970; none: the machine's.
    virtual std::optional<std::int64_t> serverTimeAtStart() const { return std::nullopt; }
    // The client's language: "en", or "de" or "es" of the same edition.
    virtual std::string language() const { return "en"; }
    // For configureSandbox: the sample scripts copied into the test's folder, the text of one of
    // them (a path below the scripts, "game/4112.txt") changed by edit, and the sandbox set to
    // answer from the copy.
    void useSampleScriptsWith(vexar::sandbox::SandboxSettings& settings, const std::string& script,
                              const std::function<void(std::string& text)>& edit);

    // The client quit and started again on the same storage, as a player does it; the sandbox
    // goes on.
    void restartClient();

    bool runUntil(const std::function<bool()>& done);
    void runFor(std::int64_t ms);

    // The tap as the window hands the mouse to the stage, then one frame.
    void tap(const std::shared_ptr<platform::DisplayObject>& object);
    // A tap into the input, then the text as the window's keyboard hands it to the focused input.
    void type(const std::shared_ptr<platform::DisplayObject>& object, const std::string& text);
    // The named object anywhere below the view manager's layers, visible all the way down.
    std::shared_ptr<platform::DisplayObject> shown(std::string_view name) const;

    // The own account's login, as the login window takes it, into the game; then the
    // announcement board, which greets the sandbox's player (past the tutorial) on the first
    // entry into the city, closed by its close button.
    void logIn();
    // The login window's road for an account of the sandbox, up to the choice of its first role.
    void logInAs(const std::string& account);
    // The login window's road for the remembered account, from the start button up to the choice
    // of its first role.
    void logInRemembered();
    // The own account's login into the city, leaving the board as it comes.
    void enterCity();
    // Waits for the announcement board and taps its close button.
    void closeBoard();
    // Waits for the whole bag that the sandbox pushes in pages, the last of the login's pushes.
    void waitForTheBag();
    // Waits for the level-up popup that a fight's experience opens over its result window and
    // taps its Confirm: the sandbox's fights give the commander of level 12 a level.
    void confirmLevelUp();

    // The screen saved off screen under that name and read back; kept in the folder
    // VEXAR_KEEP_SCREENSHOTS names, when it is set.
    std::optional<Screenshot> screenshot(const std::string& name);

    // The desktop edition against the sandbox, on the test's folders.
    void startClient();

    testsupport::TempFolder folders;
    platform::ManualClock clock;
    // Set when serverTimeAtStart is.
    std::unique_ptr<FollowingWallClock> serverClock;
    vexar::sandbox::SandboxLog sandboxLog;
    std::unique_ptr<vexar::sandbox::Sandbox> sandbox;
    std::unique_ptr<vexar::DesktopEdition> edition;
    platform::Container* client = nullptr;
    bool inCity = false;
    std::vector<std::string> alerts;

private:
    platform::TraceSink m_traceBefore;
    std::vector<std::string> m_missingControls;
};

} // namespace apptest
