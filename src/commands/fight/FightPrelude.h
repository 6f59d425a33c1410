// What the commands that start or show a fight replay share: closing the cached windows outside a
// keep list and freeing loader groups.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace platform {
class LoaderQueue;
}

namespace vexar {

class FightPrelude {
public:
    // The windows every fight keeps, by cache key.
    static constexpr std::array<std::string_view, 9> BASE_KEPT_WINDOWS = {
        "WaitWnd",       "LoadingWnd",    "GuideWnd",         "CityWnd",           "ChatPanel",
        "TranscriptWnd", "TranscriptSelWnd", "TranscriptChapterWnd", "TranscriptFamilyWnd"};

    // Disposes every cached window outside the base list and the extra names, emptying its entry
    // (the key stays).
    static void closeCachedWindows(std::span<const std::string_view> extraKept = {});
    // Disposes every cached window outside the given list alone, for a fight that keeps none of
    // the campaign's windows.
    static void closeCachedWindowsExcept(std::span<const std::string_view> kept);
    // Unloads each group of the names the queue declares; the others are passed over.
    static void unloadGroups(platform::LoaderQueue& loaders, std::span<const std::string_view> names);
};

} // namespace vexar
