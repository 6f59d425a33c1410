/*
 * Checks the desktop runtime against the real file system, environment and child processes, with
 * files kept in a temporary folder and variables restored afterwards. Settings supply the
 * language, folders and URL opener, and the environment supplies defaults where they are not set.
 * Without a shell, alerts are logged and answered by the application's next frame; with one, they
 * are handed to it along with their callback. Web addresses go to a separate opener program, which
 * tests replace by a script that records its arguments. An exit request stops the application's
 * frame loop.
 */
#include "platform/app/Application.h"
#include "platform/app/DesktopAppRuntime.h"
#include "platform/app/DesktopShell.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Application;
using platform::DesktopAppRuntime;
using platform::LogLevel;
using platform::ManualClock;
using platform::NativeAlert;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "vexar-app-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs a writable
        // buffer and not a literal.
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // The overload with an error code does not throw when a file cannot be removed, which
        // matters in a destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Sets an environment variable for the life of the object.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, since the pointer from getenv may become invalid once setenv
            // changes the variable.
            m_previous = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentOverride() {
        if (m_previous) {
            setenv(m_name, m_previous->c_str(), 1);
        } else {
            // A variable that did not exist before is removed again, because an empty one is not
            // the same as an absent one.
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_previous;
};

// A shell that shows nothing and keeps what it is given. The close callbacks are stored beside
// their alerts at the same index, so a test can answer an alert when it chooses.
struct RecordingShell : platform::DesktopShell {
    void showAlert(const NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) override {
        alerts.push_back(alert);
        callbacks.push_back(std::move(onClose));
    }
    void showToast(const std::string& text, std::int32_t) override { toasts.push_back(text); }
    void setClipboardText(const std::string& text) override { clipboard.push_back(text); }

    std::vector<NativeAlert> alerts;
    std::vector<platform::AppRuntime::AlertCallback> callbacks;
    std::vector<std::string> toasts;
    std::vector<std::string> clipboard;
};

// Returns the whole file, or an empty string when it cannot be opened.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class DesktopAppRuntimeTest : public ::testing::Test {
protected:
    DesktopAppRuntime::Settings settingsInTemporaryFolder() const {
        DesktopAppRuntime::Settings settings;
        // Set explicitly so that the locale of the machine running the tests has no influence.
        settings.language = "en";
        settings.applicationFolder = folder.path() / "app";
        settings.storageFolder = folder.path() / "data" / "vexar";
        settings.cacheFolder = folder.path() / "cache" / "vexar";
        return settings;
    }

    // Settings whose opener, a stand-in for xdg-open, writes its argument count and first
    // argument to openerRecord().
    DesktopAppRuntime::Settings settingsWithRecordingOpener() const {
        const fs::path script = folder.path() / "opener.sh";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before anything runs it. In the script, $# is the argument count, $1 the first argument
        // and $0 the script's own path, which is why the record ends up beside it as
        // opener.sh.args.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$0.args\"\n";
        // The owner's execute permission is needed for the script to be started as a program.
        fs::permissions(script, fs::perms::owner_all);
        auto settings = settingsInTemporaryFolder();
        settings.urlOpener = script.string();
        return settings;
    }
    fs::path openerRecord() const { return folder.path() / "opener.sh.args"; }

    // Declared first and therefore destroyed last, after the application and the clock.
    TemporaryFolder folder;
    ManualClock clock;
    Application app{clock};
};

TEST(DesktopLanguage, ComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language is the part before the territory, encoding or modifier, in lower case:
    // "FR_fr.utf8" gives "fr". Chinese keeps a region, where zh_HK maps to zh-TW and a bare zh to
    // zh-CN. The C and POSIX locales, an empty name and one without letters fall back to "en".
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"es_ES@euro", "es"},  {"en_US", "en"},     {"fr", "fr"},
        {"FR_fr.utf8", "fr"},  {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW.UTF-8", "zh-TW"}, {"zh_HK", "zh-TW"},
        {"zh", "zh-CN"},       {"C", "en"},           {"POSIX", "en"},     {"C.UTF-8", "en"},
        {"", "en"},            {"1234", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopAppRuntime::languageFromLocale(c.locale), c.language) << c.locale;
    }
}

TEST(DesktopFolders, FollowTheXdgRules) {
    const fs::path home = "/home/pilot";
    // An absolute value is used as it is and the home folder plays no part; in both cases the
    // application's own folder name is appended.
    EXPECT_EQ(DesktopAppRuntime::xdgFolder("/srv/data", home, ".local/share"), "/srv/data/vexar");
    EXPECT_EQ(DesktopAppRuntime::xdgFolder("", home, ".local/share"), "/home/pilot/.local/share/vexar");
    // A relative value is invalid by the XDG rules and is ignored.
    EXPECT_EQ(DesktopAppRuntime::xdgFolder("relative/dir", home, ".cache"), "/home/pilot/.cache/vexar");
}

TEST_F(DesktopAppRuntimeTest, DefaultsComeFromTheEnvironmentAndFoldersAreCreated) {
    // The overrides must be in place before the runtime is built and stay alive while it is
    // checked, so they are named locals and not temporaries.
    const EnvironmentOverride data("XDG_DATA_HOME", (folder.path() / "xdg-data").string());
    const EnvironmentOverride cache("XDG_CACHE_HOME", (folder.path() / "xdg-cache").string());
    // LC_ALL takes precedence over the other locale variables, so the machine's own LANG cannot
    // change the result.
    const EnvironmentOverride allMessages("LC_ALL", "de_DE.UTF-8");
    DesktopAppRuntime runtime(app);
    EXPECT_EQ(runtime.storageFolder(), folder.path() / "xdg-data" / "vexar");
    EXPECT_EQ(runtime.cacheFolder(), folder.path() / "xdg-cache" / "vexar");
    EXPECT_TRUE(fs::is_directory(runtime.storageFolder()));
    EXPECT_TRUE(fs::is_directory(runtime.cacheFolder()));
    EXPECT_TRUE(fs::is_directory(runtime.applicationFolder()));
    EXPECT_EQ(runtime.language(), "de");
}

TEST_F(DesktopAppRuntimeTest, SettingsOverrideEveryFact) {
    auto settings = settingsInTemporaryFolder();
    settings.language = "es";
    settings.networkConnected = true;
    settings.onWifi = false;
    settings.screenSize = {1136, 640};
    DesktopAppRuntime runtime(app, settings);
    EXPECT_EQ(runtime.language(), "es");
    EXPECT_EQ(runtime.applicationFolder(), folder.path() / "app");
    EXPECT_EQ(runtime.storageFolder(), folder.path() / "data" / "vexar");
    EXPECT_TRUE(fs::is_directory(folder.path() / "cache" / "vexar"));
    EXPECT_TRUE(runtime.networkConnected());
    EXPECT_FALSE(runtime.onWifi());
    EXPECT_EQ(runtime.screenSize().width, 1136);
    // The size from the settings is just a starting value and can be replaced later.
    runtime.setScreenSize({1920, 1080});
    EXPECT_EQ(runtime.screenSize().height, 1080);
    EXPECT_EQ(runtime.runtimeVersion().substr(0, 4), "LNX ");
    EXPECT_EQ(runtime.os().substr(0, 5), "Linux");
    EXPECT_EQ(runtime.playerType(), "Desktop");

    settings.networkConnected = false;
    // Cleared so that the runtime has to work the WiFi state out itself instead of being told.
    settings.onWifi.reset();
    DesktopAppRuntime offline(app, settings);
    EXPECT_FALSE(offline.networkConnected());
    EXPECT_FALSE(offline.onWifi()); // WiFi without a network is impossible
}

TEST_F(DesktopAppRuntimeTest, OpenUrlPassesTheAddressAsOneArgumentWithoutAShell) {
    testsupport::LogCapture log;
    DesktopAppRuntime runtime(app, settingsWithRecordingOpener());
    // Filled with characters a shell would act on: a semicolon, a variable, a command
    // substitution, an ampersand and quotes. They must arrive as plain text.
    const std::string url = "https://example.com/shop?id=1;touch${IFS}pwned&x=$(id) 'quoted'";
    runtime.openUrl(url);
    int status = 0;
    // Blocks until the opener has ended, so its record is complete before it is read. It also
    // collects the child, so the runtime finds no process left to wait for in the frame below.
    ASSERT_GT(waitpid(-1, &status, 0), 0);
    // A count of 1 shows that the address was not split at its spaces.
    EXPECT_EQ(readFile(openerRecord()), "1\n" + url);
    EXPECT_FALSE(fs::exists(folder.path() / "pwned"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "open url: " + url));
    app.runFrame(); // the finished opener is forgotten, nothing is reported
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST_F(DesktopAppRuntimeTest, OpenUrlRefusesAnythingButPlainWebAddresses) {
    testsupport::LogCapture log;
    DesktopAppRuntime runtime(app, settingsWithRecordingOpener());
    const char* refused[] = {"file:///etc/passwd", "--help", "javascript:alert(1)", "/usr/bin/xterm",
                             "ftp://example.com", "https://example.com/\nsecond", ""};
    for (const char* url : refused) {
        runtime.openUrl(url);
    }
    // With no child process waitpid fails with ECHILD; a running child would give 0 and a finished
    // one its process id. Children left over from an earlier test in the same process would upset
    // this check.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1); // no program was started
    EXPECT_EQ(errno, ECHILD);
    EXPECT_FALSE(fs::exists(openerRecord()));
    // Each refused address leaves exactly one warning, the empty one included.
    EXPECT_EQ(log.count(LogLevel::Warning), std::size(refused));
}

TEST_F(DesktopAppRuntimeTest, AMissingOpenerIsReported) {
    testsupport::LogCapture log;
    auto settings = settingsInTemporaryFolder();
    settings.urlOpener = (folder.path() / "no-such-opener").string();
    DesktopAppRuntime runtime(app, settings);
    runtime.openUrl("http://example.com");
    // The failure is already logged when openUrl returns; no frame is run in between.
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot start"));
}

TEST_F(DesktopAppRuntimeTest, WithoutAWindowAlertsAreLoggedAndAnsweredOnTheNextFrame) {
    testsupport::LogCapture log;
    DesktopAppRuntime runtime(app, settingsInTemporaryFolder());
    std::vector<int> answers;
    runtime.showAlert({"ERROR", "No network", {"OK", "CANCEL"}}, [&](int button) { answers.push_back(button); });
    EXPECT_TRUE(answers.empty()); // alerts never answer inside the call
    EXPECT_TRUE(log.contains(LogLevel::Info, "\"ERROR\": No network [OK | CANCEL]"));
    app.runFrame();
    // The automatic answer is 0, the first button, here "OK".
    EXPECT_EQ(answers, (std::vector<int>{0}));
    app.runFrame();
    // The answer is given once: a further frame does not repeat it.
    EXPECT_EQ(answers.size(), 1u);

    runtime.showToast("saved", 0);
    EXPECT_TRUE(log.contains(LogLevel::Info, "toast: saved"));
    runtime.setClipboardText("id");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "clipboard"));
}

TEST_F(DesktopAppRuntimeTest, WithAWindowDialogsAndClipboardGoThroughItsShell) {
    DesktopAppRuntime runtime(app, settingsInTemporaryFolder());
    RecordingShell shell;
    runtime.setShell(&shell);
    int answer = -1;
    runtime.showAlert({"TITLE", "Quit?", {"OK", "CANCEL"}}, [&](int button) { answer = button; });
    runtime.showToast("hello", 1);
    runtime.setClipboardText("10001");
    runtime.clearClipboard();
    // With a shell set, the frame must not give the automatic answer it gives without a window.
    app.runFrame();
    EXPECT_EQ(answer, -1); // the shell answers when the user does
    ASSERT_EQ(shell.alerts.size(), 1u);
    EXPECT_EQ(shell.alerts[0].buttons, (std::vector<std::string>{"OK", "CANCEL"}));
    // Plays the user pressing the second button, index 1; the runtime passes it on to the caller.
    shell.callbacks[0](1);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shell.toasts, (std::vector<std::string>{"hello"}));
    // Clearing the clipboard reaches the shell as setting an empty text.
    EXPECT_EQ(shell.clipboard, (std::vector<std::string>{"10001", ""}));
}

TEST_F(DesktopAppRuntimeTest, ExitStopsTheFrameLoopWithItsCode) {
    DesktopAppRuntime runtime(app, settingsInTemporaryFolder());
    app.setWaiter([&](std::int64_t ms) { clock.advance(ms); });
    int exiting = 0;
    int frames = 0;
    runtime.exiting().add([&] { ++exiting; });
    app.enterFrame().add([&](double) {
        if (++frames == 3) {
            // Called from inside a frame: run ends after this third frame, and the second exit
            // neither raises the event again nor replaces code 3.
            runtime.exit(3);
            runtime.exit(5);
        }
    });
    app.run();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(exiting, 1);
    EXPECT_EQ(runtime.exitCode(), 3);
}

} // namespace
