// What the program that hosts the client gives it: the frame loop and the application runtime,
// the loader queue (whose groups the launcher built from the loader configuration), the sound
// manager, the texture factory of the renderer, the clock of the debug console's time stamps,
// the folder of the texts, and the client's settings. All of it outlives the client. The host
// hands it over when it registers the client's class for the launcher (vxrClient::define).
#pragma once

#include "platform/app/AppRuntime.h"
#include "platform/console/DebugConsole.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Application;
class Container;
class LoaderQueue;
class SoundManager;
class TextureFactory;
class WallClock;
} // namespace platform

namespace vexar {

struct ClientSettings {
    // Typing these four digits opens and closes the debug console.
    std::string consolePassword = std::string(platform::DebugConsole::DEFAULT_PASSWORD);
    // The Baidu edition's update notice: the short address shown in the text, and the address
    // of the package opened in the browser.
    std::string baiduShortUrl = "http://m.example.com/vexar";
    std::string baiduDownloadUrl = "http://m.example.com/vexar/vexar_baidu.apk";
};

struct ClientEnvironment {
    platform::Application& application;
    platform::AppRuntime& runtime;
    platform::LoaderQueue& loaders;
    platform::SoundManager& sounds;
    std::shared_ptr<platform::TextureFactory> textures;
    std::shared_ptr<const platform::WallClock> wallClock;
    // Holds strings/<language>.json.
    std::filesystem::path contentFolder;
    // The size of the window the client is shown in when it runs outside the application runtime
    // (a development player); on the runtime the full screen counts instead.
    platform::ScreenSize windowSize{960, 640};
    ClientSettings settings;
    // Called with the object container once it exists and the view glue is connected, just
    // before its start-up chain runs. Hosts leave it empty; test harnesses listen to the chain
    // through it.
    std::function<void(platform::Container&)> beforeStartUp;
};

} // namespace vexar
