// The desktop edition of the client, the whole of it on the real platform: the frame loop and
// the desktop runtime, HTTP and the loader queue, the local stores, the desktop's native
// extensions and sound, and the launcher (vxrGame), which updates the resources from the content
// server, loads the code libraries and starts the client (vxrClient, defined here with what the
// client needs of its host). The client takes the window's size as its screen; text is measured
// with the fonts it is drawn in and pictures are decoded for drawing. Where there is no display,
// or when asked, the run is headless: drawn off screen, for a fixed time.
//
// main() makes one and runs it; the end-to-end tests make one on a manual clock with their own
// folders and run its frames themselves.
#pragma once

#include "app/DesktopDisplay.h"
#include "app/DesktopSettings.h"
#include "app/SdlAlertDialog.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopAppRuntime.h"
#include "platform/http/HttpClient.h"
#include "platform/native/DesktopNativeExtensions.h"
#include "platform/signal/Connection.h"
#include "platform/sound/DesktopSoundOutput.h"
#include "platform/sound/SoundManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class BetweenFrames;
class Container;
class FontLibrary;
class LoaderQueue;
class MonotonicClock;
class SdlTextureFactory;
class StoreFolder;
class SystemWallClock;
} // namespace platform

namespace vexar {

class AuditMaskView;
class LinkedClassLibraries;
class LoadingScreenView;
class WindowAlertBox;
class WindowShell;
class vxrGame;

class DesktopEdition {
public:
    struct Options {
        DesktopSettings settings;
        // Folders and device facts; the defaults are the desktop's own (XDG folders, locale).
        platform::DesktopAppRuntime::Settings runtime;
        // Handed to the client: called with its container before the start-up chain runs.
        // For tests; the program leaves it empty.
        std::function<void(platform::Container&)> beforeStartUp;
    };

    // The libraries of the sample loader configuration's code group and the classes the program
    // links in for them: the texture loaders, the fonts and the client.
    static constexpr const char* LOADER_LIBRARY = "mvcdll";
    static constexpr const char* FONT_LIBRARY = "font";

    // Whether a window can be shown at all: a display is named (DISPLAY, WAYLAND_DISPLAY) or
    // SDL is told which video driver to use.
    static bool hasDisplay();

    // Opens the window (or goes headless) and starts the launcher.
    DesktopEdition(const platform::MonotonicClock& clock, Options options);
    ~DesktopEdition();
    DesktopEdition(const DesktopEdition&) = delete;
    DesktopEdition& operator=(const DesktopEdition&) = delete;

    // Runs frames until the application exits, the window is closed or a headless run's time is
    // up; returns the exit code.
    std::int32_t run();

    bool headless() const { return !m_display->hasWindow(); }
    platform::Application& application() { return m_application; }
    platform::HttpClient& http() { return m_http; }
    platform::DesktopAppRuntime& runtime() { return m_runtime; }
    vxrGame& launcher() { return *m_launcher; }
    DesktopDisplay& display() { return *m_display; }
    // The decoded pictures of every page the client draws, within their budget.
    const platform::SdlTextureFactory& pictures() const { return *m_pictures; }
    // The drawing of the launcher's loading screen, while it shows; null otherwise.
    const LoadingScreenView* loadingScreen() const { return m_loadingScreen.get(); }
    // The drawing of the launcher's store-review mask, once it is up; null otherwise.
    const AuditMaskView* auditMask() const { return m_auditMask.get(); }

private:
    static constexpr int LARGE_BLOCK_BYTES = 1 << 20;
    // Frames between two hand-backs of the heap's free pages to the system, made on a frame
    // that drew nothing.
    static constexpr std::uint64_t FRAMES_BETWEEN_TRIMS = 180;
    // The free space the heap gains before a hand-back is worth making.
    static constexpr std::size_t FREED_BYTES_WORTH_A_TRIM = std::size_t{1} << 20;

    static void returnLargeBlocksToTheSystem();
    void defineLinkedClasses();
    void endHeadlessRunInTime();
    void startLauncher();
    void pressBackKey();
    void frame();
    void followLauncher();
    void showAuditMask();
    void takeLoadingScreenshots();
    void trimHeapWhenStill();
    void saveScreenshot(const std::string& name);

    Options m_options;
    platform::Application m_application;
    platform::DesktopAppRuntime m_runtime;
    platform::HttpClient m_http;
    platform::DesktopNativeExtensions m_natives;
    std::shared_ptr<platform::StoreFolder> m_stores;
    std::shared_ptr<platform::SystemWallClock> m_wallClock;
    std::shared_ptr<LinkedClassLibraries> m_libraries;
    platform::DesktopSoundOutput m_soundOutput;
    platform::SoundManager m_sounds{m_soundOutput};
    std::shared_ptr<platform::FontLibrary> m_fonts;
    std::shared_ptr<platform::SdlTextureFactory> m_pictures;
    std::unique_ptr<DesktopDisplay> m_display;
    std::uint64_t m_framesSinceTrim = 0;
    std::uint64_t m_picturesAtTrim = 0;
    // The heap's least free space since the last hand-back.
    std::size_t m_heapFreeLow = 0;
    // The alert dialogs and the clipboard of the window, while there is one.
    SdlAlertDialog m_dialog;
    std::unique_ptr<WindowAlertBox> m_alertBox;
    std::unique_ptr<WindowShell> m_shell;
    std::vector<std::uint8_t> m_loadingAtlas;
    std::unique_ptr<platform::LoaderQueue> m_loaders;
    std::unique_ptr<platform::BetweenFrames> m_betweenFrames;
    std::unique_ptr<vxrGame> m_launcher;
    std::unique_ptr<LoadingScreenView> m_loadingScreen;
    std::unique_ptr<AuditMaskView> m_auditMask;
    std::int32_t m_lastScreenshotState = 0;
    platform::ConnectionBag m_connections;
};

} // namespace vexar
