// The sandbox's settings, from its command line: where the content, the packed content and the
// protocol catalogue lie, the ports of its three servers (0: a free one, chosen at start), the
// edition whose site it serves, the resource version it announces and a file to write the
// content server's address into once every server listens (for scripts that start the client
// next).
#pragma once

#include "launcher/LauncherSettings.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vexar::sandbox {

struct SandboxSettings {
    // Beside the packed content: the resource version the last start announced.
    static constexpr const char* VERSION_RECORD = "sandbox-resource-version";

    // content/ of the source tree, and what the build packed from it.
    std::filesystem::path contentFolder;
    std::filesystem::path generatedFolder;
    // The protocol catalogue, src/protocol/messages.json.
    std::filesystem::path catalogue;
    // The reply scripts, in login/ and game/; empty: the content folder's sandbox/.
    std::filesystem::path scriptFolder;
    std::uint16_t contentPort = 0;
    std::uint16_t loginPort = 0;
    std::uint16_t gamePort = 0;
    // The platform key of the client's edition: the site lies below "android/KEY/". The same
    // default as the desktop edition's.
    std::string platformKey = LauncherSettings::OWN_PLATFORM_KEY;
    // Empty: made from the clock at start (see nextResourceVersion).
    std::string resourceVersion;
    // Empty: none written.
    std::filesystem::path urlFile;
    // Where the resource version of the last start is kept (see nextResourceVersion): by default
    // beside the build's packed content; empty, and none kept, when the command line names other
    // content or packed content and no record.
    std::filesystem::path versionRecord;

    // The folders of the source tree and the build the sandbox was built from.
    static SandboxSettings defaults();
    // The defaults with the options of the command line (arguments after the program's name);
    // nothing, with the reason, for an unknown option, a missing value, a bad port or a platform
    // key that is not [a-z0-9_]+.
    static std::optional<SandboxSettings> parse(std::span<const char* const> arguments, std::string& error);
    static const char* usage();

    // The version of a start now: later than every version the client has reached from an
    // earlier start, so it fetches the resource list again and takes what changed (the server
    // list names the ports of this start). That is the clock's version, or one past the version
    // the record names when that is as late (two starts within one minute); the record is then
    // rewritten with it. A record that is missing or holds no version counts as none; with an
    // empty path none is read or written, and the version is the clock's.
    static std::string nextResourceVersion(const std::filesystem::path& record, std::time_t now);
    // A resource version has ten digits, as the client's versions do, and begins with "20" (the
    // client's login sends it as a 32-bit number): the UTC year and the minute of that year, six
    // digits ("2026518880" is 27 December 2026, 08:00).
    static std::string resourceVersionAt(std::time_t time);
};

} // namespace vexar::sandbox
