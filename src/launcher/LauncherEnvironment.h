// What the launcher is given by the program that hosts it: the frame loop and the application
// runtime, HTTP and the loader queue (the host polls both every frame), the native extensions,
// the stores, the libraries whose classes the code libraries bring, the sound output's global
// volume, the edition's settings and the disk under the storage folder. All of it outlives the
// launcher.
#pragma once

#include "launcher/LauncherSettings.h"

#include <any>
#include <functional>
#include <memory>

namespace platform {
class AppRuntime;
class Application;
class HttpClient;
class LoaderQueue;
class NativeExtensions;
class StoreFolder;
class WallClock;
} // namespace platform

namespace vexar {

class LinkedClassLibraries;
class StorageDisk;

struct LauncherEnvironment {
    platform::Application& application;
    platform::AppRuntime& runtime;
    platform::HttpClient& http;
    // Built with vxrGame::resourceFiles, so that it reads the storage and cache folders.
    platform::LoaderQueue& loaders;
    platform::NativeExtensions& natives;
    // The local key-value stores and the protected store; Cookie stamps with the wall clock.
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<const platform::WallClock> wallClock;
    // Each code library's classes, registered under its loader name; the launcher marks a
    // library loaded once its file has been fetched (and checked, when downloaded).
    std::shared_ptr<LinkedClassLibraries> libraries;
    // Sets the global sound volume, 0 to 1; may be empty while there is no sound output.
    std::function<void(double)> setSoundVolume;
    // The client object when the client was started first and brought the launcher up: the
    // launcher then neither fetches nor loads the client's library and adopts this object.
    std::any adoptedClient;
    LauncherSettings settings;
    // What the storage folder's files are written through; null: the local file system.
    std::shared_ptr<StorageDisk> storageDisk;
};

} // namespace vexar
