/*
 * Chooses the notice paths for a language, judges whether a version text is newer, and filters a
 * parsed notice document down to what one reader may see. A notice must pass the device, zone, VIP
 * and level tests before its id is checked. Nothing is kept between calls.
 */
#include "models/NoticeFile.h"

#include "platform/log/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace vexar {
namespace {

constexpr std::array<std::string_view, 13> ANDROID_KEYS{
    "nuvel", "pp", "ky", "tbp", "bd91", "and_t", "and_mycard", "lj", "ljios", "and_en", "and_enoff", "and_eur", "and_euroff"};

std::optional<std::int32_t> readInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "12a", " 5", "+5" and an empty text all give no
    // value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// An absent or unreadable bound counts as 0.
std::int32_t lowestOf(const pugi::xml_node& node, const char* attribute) {
    return readInt(node.attribute(attribute).value()).value_or(0);
}

// Entries are compared whole and untrimmed, with "0" standing for every zone. For "3,12" and zone
// 12, "3" fails, the prefix is cut, and "12" matches; zone 1 would match neither. An empty list
// matches no zone.
bool listsZone(std::string_view servers, std::int32_t zoneId) {
    const std::string zone = std::to_string(zoneId);
    while (true) {
        const auto comma = servers.find(',');
        const std::string_view entry = servers.substr(0, comma);
        if (entry == "0" || entry == zone) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        servers.remove_prefix(comma + 1);
    }
}

bool sees(const pugi::xml_node& node, const NoticeFile::Reader& reader) {
    // pugixml gives an empty string for an absent attribute. A missing "server" therefore hides
    // the notice from everyone, whereas a missing "vip" or "level" sets no bound above 0.
    const std::string_view os = node.attribute("os").value();
    return (os == "all" || os == reader.device) && listsZone(node.attribute("server").value(), reader.zoneId) &&
           reader.vipLevel >= lowestOf(node, "vip") && reader.level >= lowestOf(node, "level");
}

} // namespace

NoticeFile::Paths NoticeFile::pathsFor(std::string_view language) {
    if (language == "cn_s") {
        return {"/vxr/notifyver.txt", "/vxr/notify.bin?ver="};
    }
    if (language == "cn_t") {
        return {"/vxr/notifyver_tw.txt", "/vxr/notify_tw.bin?ver="};
    }
    // These two share the default's version file but have their own notice files.
    if (language == "de" || language == "es") {
        return {"/notifyver.txt", "/notify_" + std::string(language) + ".bin?ver="};
    }
    return {"/notifyver.txt", "/notify_en.bin?ver="};
}

std::string NoticeFile::deviceClass(std::string_view platformKey) {
    // Tested before the key list, and anywhere in the key, so "ljios" gives "ios" although
    // ANDROID_KEYS holds it too.
    if (platformKey.find("ios") != std::string_view::npos) {
        return "ios";
    }
    return std::ranges::find(ANDROID_KEYS, platformKey) != ANDROID_KEYS.end() ? "and" : "andex";
}

bool NoticeFile::isNewer(const std::optional<std::string>& known, std::string_view arriving) {
    // The comparison is by characters, not by number: "102" is newer than "101", but "100" is not
    // newer than "99". An equal text is not newer.
    return !known || arriving > std::string_view(*known);
}

std::vector<NoticeFile::Notice> NoticeFile::visibleNotices(const pugi::xml_document& document, const Reader& reader) {
    std::vector<Notice> notices;
    // A document without a root yields no children, hence an empty result.
    for (const pugi::xml_node& node : document.document_element().children("notify")) {
        // Checked before the id, so a bad id is logged only for a notice this reader would have
        // seen.
        if (!sees(node, reader)) {
            continue;
        }
        const auto id = readInt(node.attribute("id").value());
        if (!id || *id >= FIRST_RESERVED_ID) {
            platform::logWarning(std::string("NoticeFile: left out a notice whose id is not a notice id: ") +
                                 node.attribute("id").value());
            continue;
        }
        notices.push_back({*id, node.attribute("time").value(), node.attribute("title").value(), node.text().get()});
    }
    return notices;
}

} // namespace vexar
