// The client's document object, made by the launcher through the class lookup once every code
// library is loaded and GlobalConfig is filled. It fixes what must exist before anything is
// drawn (the timer unit, the design size, the numerals, the texts, the debug console and the
// logging) and starts the display engine with GameRoot as the root view, which loads the common
// resource groups and builds the object container. In store-review mode there is no console
// and nothing is logged at all while the client lives. When the client goes, the windows it left
// in the window cache and the toasts waiting in their pool are disposed before its display goes.
#pragma once

#include "ClientEnvironment.h"
#include "platform/log/Log.h"

#include <memory>
#include <optional>

namespace platform {
class DebugConsole;
class DisplayEngine;
} // namespace platform

namespace vexar {

class LinkedClassLibraries;

class vxrClient {
public:
    static constexpr const char* CLASS_NAME = "vxrClient";
    // The code library that brings the client's classes.
    static constexpr const char* LIBRARY = "client";
    static constexpr double TIMER_UNIT_MS = 500;
    static constexpr double DESIGN_WIDTH = 960;
    static constexpr double WIDE_DESIGN_WIDTH = 1136;
    static constexpr double DESIGN_HEIGHT = 640;
    // Screens wider than this, in proportion to their height, get the wide design.
    static constexpr double WIDE_ASPECT_RATIO = 1.7;

    // Makes the class known under CLASS_NAME in the client's library, so that the launcher
    // creates the client with this environment once the library is loaded.
    static void define(LinkedClassLibraries& libraries, ClientEnvironment environment);

    // 1136 when the ratio of width to height is above 1.7, else 960; a size without height is
    // the plain design.
    static double designWidthFor(platform::ScreenSize size);

    // Runs the start-up at once: the launcher holds the client on its display from its creation.
    explicit vxrClient(ClientEnvironment environment);
    ~vxrClient();
    vxrClient(const vxrClient&) = delete;
    vxrClient& operator=(const vxrClient&) = delete;

    platform::DisplayEngine& engine() { return *m_engine; }
    // Null in store-review mode, which has no console.
    const std::shared_ptr<platform::DebugConsole>& console() const { return m_console; }

private:
    void startConsole();
    void startEngine();
    // Built over this client's frame clock, texts and layouts, they go with it.
    static void disposeLeftWindows();

    ClientEnvironment m_environment;
    std::shared_ptr<platform::DebugConsole> m_console;
    // Where the log went before store-review mode silenced it, given back at the end.
    std::optional<platform::LogSink> m_logBeforeSilence;
    std::unique_ptr<platform::DisplayEngine> m_engine;
};

} // namespace vexar
