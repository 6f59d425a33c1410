// Process-wide run-time state of the game client: the socket indexes of the two servers, the
// design size, the server clock, the per-frame signal, the window cache, the fight speed and the
// shared tables. The constants are plain statics; every value that changes is a reference bound to
// its field in the session (GameSession), read and written in place by its users. Everything runs
// on the one application thread, so nothing here is locked.
#pragma once

#include "platform/signal/Signal.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
class EventDispatcher;
} // namespace platform

namespace vexar {

class GlobalVar final {
public:
    GlobalVar() = delete;

    // Socket indexes; every request command sends on g_idCS.
    static constexpr std::uint32_t g_idLS = 0;
    static constexpr std::uint32_t g_idCS = 1;

    // Design size of every window. It stays 960 wide when the display is set up 1136 wide: the
    // view manager centres the 960-wide area instead.
    static std::uint32_t& g_width;
    static std::uint32_t& g_height;
    static std::uint32_t& g_halfWidth;
    static std::uint32_t& g_halfHeight;

    // The server clock in Unix seconds, mirrored from the ping model. NaN until the ping model
    // first sets it, so arithmetic on it before then stays NaN rather than looking like a time.
    static double& g_ServerTime;

    // Raised once per display frame.
    static platform::Signal<>& g_sigLoop;

    // Carries the display engine's GPU-context notifications; none until the root view makes it.
    static std::shared_ptr<platform::EventDispatcher>& g_Dispather;

    // True when the application runtime runs (phones and desktop alike), false in a development
    // player.
    static bool& g_bMobile;

    // The window cache by window class name. Leaving a screen disposes windows and sets their
    // entries to nothing while the keys stay, so an opener must treat a null entry as absent.
    static std::map<std::string, std::shared_ptr<platform::DisplayObject>>& g_Views;

    // Fight playback speed, 1 or 2; a new login starts at 1.
    static std::int32_t& g_speedFactor;

    // Text colours of qualities 1 to 5 (index quality - 1), as numbers and as styled-text colours.
    static const std::array<std::uint32_t, 5> g_arrColor;
    static const std::array<std::string_view, 5> g_arrColorStr;

    // The tutorial is finished once the player's tutorial counter reaches this.
    static constexpr std::int32_t g_totalStep = 76;

    // Talent levels 1 to 10 as Roman numeral characters (index level - 1).
    static const std::array<std::string_view, 10> g_romanNum;
    // Ranks 1 to 10 as words (index rank - 1); the start-up puts "1" to "10" here outside the
    // Chinese editions.
    static std::array<std::string, 10>& g_chineseNum;

    // Holding limits of mechs, pilots and equipment.
    static constexpr std::int32_t g_limit_vexar = 200;
    static constexpr std::int32_t g_limit_pilot = 200;
    static constexpr std::int32_t g_limit_equip = 200;

    // Store-review name replacement: row i of the source becomes row i of the target, which
    // holds sixteen neutral names five times over.
    static const std::array<std::string_view, 80> g_arrNameSrc;
    static const std::array<std::string_view, 80> g_arrNameDst;

    // Guild-war waits in seconds; the server's pushes and the map window rewrite them, and a new
    // login starts again from 20 and 15.
    static std::int32_t& g_guildWar_relive_time;
    static std::int32_t& g_guildWar_action_time;
    // Mirror of the nineteen guild-war map points for the guild that plays the other side;
    // point p becomes entry p - 1. The table is its own inverse.
    static const std::array<std::int32_t, 19> g_guildWar_change_pos;

    // Summer time of the servers' zone, from the server list.
    static bool& g_bSummer;

    // Whole-name form of the store-review replacement, for generated character names: a name
    // equal to a source row becomes the target row of the same index. Outside store-review mode
    // the name is returned unchanged.
    static std::string auditWholeName(std::string_view name);

    // Contained form, for enemy, challenger and ranking names: the first source row in table
    // order found anywhere in the name is replaced at its first occurrence, and no other row is
    // tried. Outside store-review mode the name is returned unchanged.
    static std::string auditContainedName(std::string_view name);

    // The guild-war point on the other side of the map. A point outside 1 to 19 (a bad id from
    // the server) is logged and gives 0, which names no point.
    static std::int32_t guildWarMirror(std::int32_t tile);
};

} // namespace vexar
