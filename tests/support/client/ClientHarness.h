// Builds the game client in-process as the launcher starts it: GlobalConfig filled, the client
// class made through the class lookup of its code library, the loader queue built from the
// sample loader configuration over content/, a manual clock driving the frame loop, a fake
// application runtime, a temporary local store, a launcher stand-in and a silent sound output
// that notes what it is asked to do. Set the edition and the device before start(), then run
// frames until what a test waits for has happened. What the client changes in GlobalConfig and
// GlobalVar ends with the test, which starts with a fresh session; the windows it left in the
// window cache and the toast pool are disposed with the client.
#pragma once

#include "ClientEnvironment.h"
#include "platform/app/Application.h"
#include "platform/app/FakeAppRuntime.h"
#include "platform/http/HttpClient.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/signal/Connection.h"
#include "platform/sound/SoundManager.h"
#include "platform/sound/SoundOutput.h"
#include "platform/time/Clock.h"
#include "support/FakeSocket.h"
#include "support/TempFolder.h"
#include "support/client/LauncherStandIn.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Container;
class DisplayObject;
class DisplayEngine;
class StoreFolder;
} // namespace platform

namespace vexar {
class GameRoot;
class LinkedClassLibraries;
class TQViewManager;
class SocketService;
class vxrClient;
} // namespace vexar

namespace testsupport {

// Plays nothing and notes each request: "play button", "stop all". A repeated play counts as
// playing until everything stops; each sound's own volume is kept as last set.
class NotedSoundOutput final : public platform::SoundOutput {
public:
    void play(const std::string& name, const std::string&, const platform::SoundPlay& how) override {
        requests.push_back("play " + name);
        volumes[name] = how.volume;
        if (how.repeats > 1) {
            repeating.insert(name);
        }
    }
    bool isPlaying(const std::string& name) const override { return repeating.contains(name); }
    void setSoundVolume(const std::string& name, double volume) override { volumes[name] = volume; }
    void setVolume(double) override {}
    void stopAll() override {
        requests.push_back("stop all");
        repeating.clear();
    }

    std::vector<std::string> requests;
    std::map<std::string, double> volumes;
    std::set<std::string> repeating;
};

class ClientHarness {
public:
    ClientHarness();
    ~ClientHarness();
    ClientHarness(const ClientHarness&) = delete;
    ClientHarness& operator=(const ClientHarness&) = delete;

    // The edition, as the launcher writes it into GlobalConfig.
    std::string language = "en";
    std::string platformKey = "and_eur";
    bool audit = false;
    std::string versionCode = "1.0.0";
    // The window outside the application runtime.
    platform::ScreenSize windowSize{960, 640};
    // The loader configuration (readable XML); the sample one of content/ unless replaced.
    std::string loaderConfig;

    // Writes a record of the local store "VexarMobile" with this data, as the settings do.
    void storeText(const std::string& key, const std::string& data);
    // Makes a class of that name known in a library, as the font libraries bring theirs.
    void defineClass(const std::string& library, const std::string& name);
    // The events of the shared dispatcher noted in journal() from the start on, in the order
    // raised (a listener added before the chain hears an event before its bound command runs).
    void hear(std::vector<std::string> eventNames);
    // Called with the container just before its start-up chain runs: a test adds its beans,
    // bindings and window classes here.
    std::function<void(platform::Container&)> beforeStartUp;
    // Notes an entry of the test's own in journal().
    void note(std::string entry) { m_journal.push_back(std::move(entry)); }

    // Fills GlobalConfig and creates the client as the launcher does; the engine makes the
    // root on the next frame.
    vexar::vxrClient& start();
    // Runs frames of the given length until done() holds; false when it never did.
    bool runUntil(const std::function<bool()>& done, std::int64_t frameMs = 16, int maxFrames = 500);
    // Starts and runs until the container has been built (the start-up chain ran).
    bool startUp();
    void runFrame(std::int64_t ms = 16);
    // Frames of 100 ms for the seconds given.
    void runSeconds(int seconds);
    // A finger pressed and lifted at the object's centre on the stage, then one frame.
    void tap(const platform::DisplayObject& object);
    // A finger drawn across the stage at height y, then a second of frames for the pages to settle.
    void swipe(double fromX, double toX, double y = 300);
    // Ends the client now (what the destructor does first).
    void stop();
    // After the start-up: a socket service over fake sockets in the client, every message
    // registered, its game socket connected; the game socket delivers the server's frames.
    FakeSocket& connectFakeGameServer();
    std::shared_ptr<vexar::SocketService> fakeSocketService() const { return m_fakeService; }

    vexar::vxrClient& client() { return *m_client; }
    platform::DisplayEngine& engine();
    vexar::GameRoot& root();
    // Null until the start-up chain ran.
    platform::Container* container();
    std::shared_ptr<vexar::TQViewManager> viewManager();
    // Closes every window stacked above the view, as their close buttons would: for a test that
    // taps on after a tap opened a window over the one it tests.
    void closeWindowsAbove(const std::shared_ptr<platform::DisplayObject>& view);

    // The messages the client's debug console received at the level (none in store-review mode).
    std::vector<std::string> logged(platform::LogLevel level) const;
    // Whether a message at the level contains the text.
    bool logged(platform::LogLevel level, std::string_view text) const;

    // The start-up as it happened: the events heard and the launcher's loading-screen calls.
    const std::vector<std::string>& journal() const { return m_journal; }
    // The journal's entries from the mark on, the mark moved past them: what a test heard since
    // it last looked.
    std::vector<std::string> journalSince(std::size_t& mark) const;

    TempFolder storesFolder;
    // Files of a test's own that the loader configuration names under "fixture:/" (a table
    // packed by the test in place of the sample one).
    TempFolder fixtureFiles;
    platform::ManualClock clock;
    platform::Application application{clock};
    platform::FakeAppRuntime runtime;
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<platform::ManualWallClock> wallClock;
    std::unique_ptr<platform::LoaderQueue> loaders;
    // The host's HTTP client, polled every frame, for the platform kits' web requests.
    platform::HttpClient http{clock};
    NotedSoundOutput soundOutput;
    platform::SoundManager sounds{soundOutput};
    std::shared_ptr<vexar::LinkedClassLibraries> libraries;
    LauncherStandIn launcher;
    vexar::ClientSettings settings;

private:
    void fillGlobalConfig();

    std::vector<std::string> m_heard;
    std::vector<std::string> m_journal;
    platform::ConnectionBag m_polls;
    platform::ConnectionBag m_listeners;
    std::shared_ptr<vexar::vxrClient> m_client;
    std::shared_ptr<vexar::SocketService> m_fakeService;
    // Each touch gets its own finger.
    int m_touch = 1;
};

} // namespace testsupport
