// The operator's notices as the content server publishes them: where the version file and the
// notice file of a language lie, which device class an edition belongs to, and the notices of
// a notice file that a player sees (by device class, zone, VIP level and level), in file order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vexar {

class NoticeFile {
public:
    // One notify element of the file.
    struct Notice {
        std::int32_t id = 0;
        std::string time;
        std::string title;
        std::string content;
    };
    // Who is reading.
    struct Reader {
        // "ios", "and" or "andex" (deviceClass).
        std::string device;
        std::int32_t zoneId = 0;
        std::int32_t vipLevel = 0;
        std::int32_t level = 0;
    };
    // The paths below the notice server of a language: the version file, and the notice file to
    // which the version text is appended.
    struct Paths {
        std::string version;
        std::string notices;
    };

    NoticeFile() = delete;

    // Notice ids stop below the reward mails' ids.
    static constexpr std::int32_t FIRST_RESERVED_ID = 2147483646;

    static Paths pathsFor(std::string_view language);
    // "ios" for a key that contains "ios", "and" for the official Android and store editions,
    // "andex" for every other edition.
    static std::string deviceClass(std::string_view platformKey);
    // Whether a version text arriving is newer than the known one: any text when none is known,
    // else plain character order ("9" is newer than "10").
    static bool isNewer(const std::optional<std::string>& known, std::string_view arriving);
    // The notices of the document that the reader sees, in document order. A notice without a
    // readable id, or with an id of the reward mails, is left out with a warning.
    static std::vector<Notice> visibleNotices(const pugi::xml_document& document, const Reader& reader);
};

} // namespace vexar
