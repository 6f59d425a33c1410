/*
 * Builds in memory the set of files the content server hands out. `build` collects entries from
 * the loader configuration and from the resource listing, reads each source, rewrites the server
 * list and the dated tables on the way, and stores the bytes by resource path. The order matters:
 * the configuration is packed after its locations have been rewritten, and the resource list is
 * made once the other files have their final bytes, since it holds their digests and sizes.
 * Helpers report failure as an empty optional with the reason in `error`, and the first failure
 * ends the build.
 */
#include "sandbox/ContentSite.h"

#include "launcher/LauncherSettings.h"
#include "launcher/LoaderConfig.h"
#include "platform/loader/Zlib.h"
#include "sandbox/DatedTables.h"
#include "sandbox/Placeholders.h"
#include "tablepack/TablePack.h"

#include <array>
#include <fstream>
#include <iterator>
#include <openssl/evp.h>
#include <pugixml.hpp>
#include <sstream>

namespace vexar::sandbox {
namespace {

// The slash belongs to the prefix, so that what remains after cutting it is a relative path.
constexpr std::string_view GENERATED_SCHEME = "generated:/";
constexpr const char* LOADER_CONFIG_SOURCE = "config/LoaderConfig_and_eur.xml";
constexpr const char* VERSION_TEMPLATE = "sandbox/version.txt";
constexpr const char* RESOURCES = "sandbox/resources.txt";

using Bytes = std::vector<std::uint8_t>;

// A file to serve: its resource path and where its bytes come from.
struct Entry {
    // Used both as the key the file is served under and, below one of the two source folders, as
    // the place it is read from.
    std::string path;
    std::filesystem::path source;
    // Set for the loader named `SERVER_LIST_LOADER`, whose bytes go through `pointServerListAt`
    // before they are stored.
    bool serverList = false;
    // A table whose dates move to the sandbox's start day (DatedTables).
    bool dated = false;
};

// Reads in binary mode, so that the digest and byte count in the resource list match the file
// exactly. `error` is written only on failure.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string textOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Compares whole segments, so "a/../b" is caught while a name that merely contains two dots, such
// as "a..b/c", passes.
bool climbsOut(const std::string& path) {
    std::istringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment == "..") {
            return true;
        }
    }
    return false;
}

// Where the bytes of a location come from; nothing for one the sandbox refuses.
std::optional<Entry> locate(std::string_view location, const ContentSite::Sources& sources,
                            std::string& error) {
    const bool generated = location.starts_with(GENERATED_SCHEME);
    const std::string path(generated ? location.substr(GENERATED_SCHEME.size()) : location);
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos || climbsOut(path)) {
        error = "refused location \"" + std::string(location) +
                "\": a location is a relative path below content/ or \"generated:/\"";
        return std::nullopt;
    }
    // "generated:/layouts/x" becomes the path "layouts/x" below the generated folder; without the
    // prefix the same path is looked up below the content folder.
    return Entry{path, (generated ? sources.generatedFolder : sources.contentFolder) / path};
}

std::string md5Hex(const Bytes& bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Each byte gives two digits, high half first, so 0x4A becomes "4a" and the 16 bytes of an MD5
    // digest become 32 characters.
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0xF];
    }
    return hex;
}

// The documents passed in were parsed with pugixml's defaults, which drop comments and the XML
// declaration; saving writes a standard declaration again.
std::string xmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

// Every zone's login servers become the one login server of the sandbox.
std::optional<Bytes> pointServerListAt(const Bytes& packed, const ContentSite::Sources& sources,
                                       std::string& error) {
    std::string inflateError;
    const auto xml = platform::Zlib::inflate(packed, inflateError);
    pugi::xml_document document;
    if (!xml || !document.load_buffer(xml->data(), xml->size())) {
        // The inflate error is empty when unpacking worked and only the parse failed, so the
        // reason is appended only if there is one.
        error = "the server list is not packed XML" + (inflateError.empty() ? "" : ": " + inflateError);
        return std::nullopt;
    }
    for (pugi::xml_node zone : document.document_element().children("zone")) {
        for (pugi::xml_node address : zone.children("addr")) {
            // Setting a missing attribute does nothing in pugixml, so an address without "ip" or
            // "port" does not gain one.
            address.attribute("ip").set_value(sources.loginHost.c_str());
            address.attribute("port").set_value(sources.loginPort);
        }
    }
    return TablePack::pack(xmlText(document));
}

// Takes and returns packed bytes, like `pointServerListAt`, so that the two can run one after the
// other on the server list.
std::optional<Bytes> moveDates(const Bytes& packed, std::chrono::sys_days day, const std::string& path,
                               std::string& error) {
    std::string inflateError;
    const auto xml = platform::Zlib::inflate(packed, inflateError);
    const std::string table =
        xml ? DatedTables::movedTo(day, std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()))
            : std::string();
    // Covers both failures: the unpacking gave nothing, or `movedTo` returned empty text because
    // it could not parse the XML.
    if (table.empty()) {
        error = path + " is not packed XML" + (inflateError.empty() ? "" : ": " + inflateError);
        return std::nullopt;
    }
    return TablePack::pack(table);
}

// The loaders of the configuration's groups, each location made its resource path in place.
std::optional<std::vector<Entry>> takeLoaderFiles(pugi::xml_document& config,
                                                  const ContentSite::Sources& sources, std::string& error) {
    std::vector<Entry> entries;
    for (pugi::xml_node group : config.document_element().children()) {
        for (pugi::xml_node loader : group.children()) {
            pugi::xml_attribute url = loader.attribute("url");
            // Text nodes and elements without a "url" name no file and are passed over.
            if (loader.type() != pugi::node_element || !url) {
                continue;
            }
            auto entry = locate(url.value(), sources, error);
            if (!entry) {
                error += " (loader \"" + std::string(loader.attribute("name").value()) + "\")";
                return std::nullopt;
            }
            const std::string_view name = loader.attribute("name").value();
            entry->serverList = name == ContentSite::SERVER_LIST_LOADER;
            // Without a start day nothing is dated. With one, the server list is dated whether or
            // not `isDated` knows its name.
            entry->dated = sources.startDay && (entry->serverList || DatedTables::isDated(name));
            // Changes the caller's document, which `build` later packs, so the served
            // configuration holds the plain path and no "generated:/" prefix.
            url.set_value(entry->path.c_str());
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

// The lines of resources.txt that are neither blank nor a "#" comment.
std::optional<std::vector<Entry>> takeListedFiles(const ContentSite::Sources& sources, std::string& error) {
    const auto listing = readFile(sources.contentFolder / RESOURCES, error);
    if (!listing) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    std::istringstream lines(textOf(*listing));
    std::string line;
    while (std::getline(lines, line)) {
        // On a blank line the search finds nothing and npos + 1 wraps to 0, which erases the whole
        // line. The "\r" of a CRLF ending goes here too.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto entry = locate(line, sources, error);
        if (!entry) {
            error += " (" + std::string(RESOURCES) + ")";
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace

std::optional<ContentSite> ContentSite::build(const Sources& sources, std::string& error) {
    // Checked first because the key becomes part of the base path and of the configuration's path.
    if (!LauncherSettings::isPlatformKey(sources.platformKey)) {
        error = "refused platform key \"" + sources.platformKey + "\": letters a-z, digits and _ only";
        return std::nullopt;
    }
    const auto configText = readFile(sources.contentFolder / LOADER_CONFIG_SOURCE, error);
    pugi::xml_document config;
    if (!configText) {
        return std::nullopt;
    }
    if (!config.load_buffer(configText->data(), configText->size())) {
        error = std::string(LOADER_CONFIG_SOURCE) + " is not XML";
        return std::nullopt;
    }
    auto entries = takeLoaderFiles(config, sources, error);
    // Each step runs only if the one before it succeeded, so `error` keeps the first reason, and a
    // loaded version template proves that `entries` and `listed` hold values too.
    const auto listed = entries ? takeListedFiles(sources, error) : std::nullopt;
    const auto versionTemplate =
        listed ? readFile(sources.contentFolder / VERSION_TEMPLATE, error) : std::nullopt;
    if (!versionTemplate) {
        return std::nullopt;
    }
    entries->insert(entries->end(), listed->begin(), listed->end());

    ContentSite site;
    site.m_basePath = "android/" + sources.platformKey + "/";
    site.m_loaderConfigPath = LoaderConfig::pathFor(sources.platformKey);
    std::map<std::string, std::filesystem::path> sourceOf;
    for (const Entry& entry : *entries) {
        const auto [known, added] = sourceOf.emplace(entry.path, entry.source);
        // Naming one file twice is fine; one path with two sources is not. "layouts/x" and
        // "generated:/layouts/x" share a resource path but lie in different folders, so the build
        // stops.
        if (!added && known->second != entry.source) {
            error = "two files for the resource path " + entry.path + ": " + known->second.string() +
                    " and " + entry.source.string();
            return std::nullopt;
        }
        auto bytes = readFile(entry.source, error);
        if (bytes && entry.serverList) {
            // Runs before the dates are moved, so that `moveDates` works on the list that already
            // names the sandbox's login server.
            bytes = pointServerListAt(*bytes, sources, error);
        }
        if (bytes && entry.dated) {
            bytes = moveDates(*bytes, *sources.startDay, entry.path, error);
        }
        if (!bytes) {
            return std::nullopt;
        }
        site.m_files[entry.path] = std::move(*bytes);
    }
    site.m_files[site.m_loaderConfigPath] = TablePack::pack(xmlText(config));

    std::string list;
    // The map is sorted by path, which fixes the order of the lines. The loader configuration is
    // already in it; the list itself and the version file are added afterwards and so are not
    // listed.
    for (const auto& [path, bytes] : site.m_files) {
        list += (list.empty() ? "" : "\r\n") + listLine(path, bytes);
    }
    site.m_files[RESOURCE_LIST] = TablePack::pack(list);
    const auto version = Placeholders::expand(textOf(*versionTemplate), [&](std::string_view name) {
        return name == "RESOURCE_VERSION" ? std::optional<std::string>(sources.resourceVersion)
                                          : std::nullopt;
    });
    // Trailing line ends are cut, so "1.2\r\n" is served as "1.2". This file is stored as plain
    // text, not packed.
    site.m_files[VERSION_FILE] = bytesOf(version.substr(0, version.find_last_not_of("\r\n") + 1));
    return site;
}

// The match is exact and takes the path without `basePath()`. The pointer refers into this
// object's map and must not outlive it.
const std::vector<std::uint8_t>* ContentSite::file(std::string_view path) const {
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

// The digest and size are those of the bytes as served, so a packed file is measured in its packed
// form.
std::string ContentSite::listLine(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return path + "," + md5Hex(bytes) + "," + std::to_string(bytes.size());
}

} // namespace vexar::sandbox
