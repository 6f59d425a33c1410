/*
 * Turns loader configurations into groups of loaders below one root group and looks loaders up
 * there by name. A packed configuration is inflated, parsed and handed to the overload for a
 * parsed document, where a short-lived reader builds group after group through createLoader().
 * Loaders made here share one context, and poll() runs what has been scheduled on it. Faults
 * inside a configuration are logged and cost only the element or attribute concerned; false is
 * returned only when there is no document to read.
 */
#include "platform/loader/LoaderQueue.h"

#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderContext.h"
#include "platform/loader/XmlLoader.h"
#include "platform/loader/Zlib.h"
#include "platform/log/Log.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>

namespace platform {

namespace {

constexpr std::string_view kGroupElement = "group";

// The whole text has to be the number: "12" gives 12, while "12a" stops before the end and "", "
// 12" and "+12" do not parse at all, so they give nothing.
std::optional<std::int64_t> readWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    return value;
}

// The attribute as a whole number of at least `minimum`; the fallback when it is missing, and
// also (with a warning) when it is something else.
std::int64_t numberAttribute(const pugi::xml_node& element, const char* attribute, std::int64_t minimum,
                             std::int64_t fallback, const std::string& where) {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) {
        return fallback;
    }
    // An attribute that is present but empty lands here too and is warned about, unlike an empty
    // flag, which counts as missing.
    const auto value = readWholeNumber(found.value());
    if (!value || *value < minimum) {
        logWarning("loader configuration: " + where + " has " + attribute + "=\"" + found.value() +
                   "\", not a whole number of at least " + std::to_string(minimum) + "; " +
                   std::to_string(fallback) + " is used");
        return fallback;
    }
    return *value;
}

// Only the lower-case words and the digits 1 and 0 are understood; "True" is warned about and
// gives the fallback.
bool flagAttribute(const pugi::xml_node& element, const char* attribute, bool fallback,
                   const std::string& where) {
    const std::string_view text = element.attribute(attribute).value();
    if (text.empty()) {
        return fallback;
    }
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    logWarning("loader configuration: " + where + " has " + attribute + "=\"" + std::string(text) +
               "\", neither true nor false; " + (fallback ? "true" : "false") + " is used");
    return fallback;
}

// Lives only for one addConfiguration() call, which is why it can hold the queue and the set of
// kinds by reference.
class ConfigurationReader {
public:
    ConfigurationReader(LoaderQueue& queue, const LoaderKinds& kinds) : m_queue(queue), m_kinds(kinds) {}

    // The group is filled first and hung below the root last, so until then its loaders cannot be
    // found through the queue.
    void readGroup(const pugi::xml_node& element) {
        const std::string name = element.attribute("name").value();
        if (name.empty()) {
            logWarning("loader configuration: a group without a name is left out");
            return;
        }
        const std::string where = "group " + name;
        warnIfNameTaken(name, nullptr);
        // Attributes that are missing keep the defaults of GroupOptions: without any, the group
        // loads 2 files at a time and skips failed ones. startsNextEarly has no attribute and
        // stays false.
        GroupOptions options;
        options.maxConnections = static_cast<int>(
            numberAttribute(element, "maxConnections", 1, GroupOptions{}.maxConnections, where));
        options.skipFailed = flagAttribute(element, "skipFailed", GroupOptions{}.skipFailed, where);
        const auto group = LoaderGroup::create(name, options);
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) {
                readLoader(child, *group);
            }
        }
        m_queue.root().append(group);
    }

private:
    void readLoader(const pugi::xml_node& element, LoaderGroup& group) {
        const std::string where = "group " + group.name();
        const auto kind = loaderKindFromElement(element.name());
        if (!kind) {
            logWarning("loader configuration: " + where + " holds <" + element.name() +
                       ">, which is no loader kind; left out");
            return;
        }
        // A kind the caller did not ask for is dropped without a warning, and before its name and
        // url are looked at, so faults in such an element are not reported either.
        if (!m_kinds.contains(*kind)) {
            return;
        }
        const std::string name = element.attribute("name").value();
        const std::string url = element.attribute("url").value();
        if (url.empty()) {
            logWarning("loader configuration: loader \"" + name + "\" in " + where + " has no url; left out");
            return;
        }
        warnIfNameTaken(name, &group);
        // The least value is 1, so a loader from a configuration has some weight in the progress:
        // "0" is warned about and becomes 1.
        const auto estimated =
            numberAttribute(element, "estimatedBytes", 1, 1, "loader \"" + name + "\" in " + where);
        group.append(m_queue.createLoader(*kind, name, url, estimated));
    }

    // Only warns; the loader is added all the same. The group being read is searched separately
    // because it is not below the root yet. For a group's own name there is nothing more to
    // search, hence the null. Loaders without a name never clash.
    void warnIfNameTaken(const std::string& name, const LoaderGroup* group) const {
        if (name.empty()) {
            return;
        }
        if (m_queue.loader(name) || (group != nullptr && group->find(name))) {
            logWarning("loader configuration: the name " + name +
                       " is used twice; the first is found by name");
        }
    }

    LoaderQueue& m_queue;
    const LoaderKinds& m_kinds;
};

} // namespace

LoaderQueue::LoaderQueue(HttpClient* http, LocalFiles files)
    : m_context(std::make_shared<LoaderContext>(http, std::move(files))),
      m_root(LoaderGroup::create("root")) {}

LoaderQueue::~LoaderQueue() = default;

bool LoaderQueue::addConfiguration(std::span<const std::uint8_t> packed, const LoaderKinds& kinds) {
    std::string error;
    const auto text = Zlib::inflate(packed, error);
    if (!text) {
        logError("loader configuration cannot be read: " + error);
        return false;
    }
    pugi::xml_document document;
    // The encoding is fixed to UTF-8 instead of being detected. The document may end with this
    // call, since the loaders get their names and locations as strings of their own.
    const auto parsed =
        document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        logError(std::string("loader configuration is not XML: ") + parsed.description() + " at byte " +
                 std::to_string(parsed.offset));
        return false;
    }
    return addConfiguration(document, kinds);
}

bool LoaderQueue::addConfiguration(const pugi::xml_document& document, const LoaderKinds& kinds) {
    // The caller may pass a document that was never filled, which has no root element; the name of
    // the root is not checked.
    const pugi::xml_node root = document.document_element();
    if (!root) {
        logError("loader configuration has no root element");
        return false;
    }
    ConfigurationReader reader(*this, kinds);
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (element.name() != kGroupElement) {
            logWarning(std::string("loader configuration: <") + element.name() +
                       "> directly below the root is no group; left out");
            continue;
        }
        reader.readGroup(element);
    }
    // True also when elements were left out or the root held no group at all.
    return true;
}

std::shared_ptr<Loader> LoaderQueue::loader(std::string_view name) const {
    return m_root->find(name);
}

std::shared_ptr<LoaderGroup> LoaderQueue::group(std::string_view name) const {
    return find<LoaderGroup>(name);
}

// The pointer leads to the loader's own bytes, not to a copy. It is good only while the loader
// exists and keeps its content, so look it up again rather than storing it.
const std::vector<std::uint8_t>* LoaderQueue::content(std::string_view name) const {
    const auto file = find<FileLoader>(name);
    if (!file || file->status() != LoaderStatus::Completed) {
        return nullptr;
    }
    return &file->bytes();
}

// No warning is given for a name already in use. The new group goes to the end of the root, so the
// earlier loader is still the one found by that name; use the returned pointer to reach the group.
std::shared_ptr<LoaderGroup> LoaderQueue::createGroup(std::string name, GroupOptions options) {
    auto group = LoaderGroup::create(std::move(name), options);
    m_root->append(group);
    return group;
}

// The other kinds need no decoding and share the plain FileLoader, which is told its kind. The
// queue keeps no reference to the new loader: until it is appended to a group, the caller's
// pointer is what holds it, and lookups by name do not see it.
std::shared_ptr<FileLoader> LoaderQueue::createLoader(LoaderKind kind, std::string name, std::string url,
                                                      std::int64_t estimatedBytes) {
    switch (kind) {
    case LoaderKind::Xml:
        return std::make_shared<XmlLoader>(m_context, std::move(name), std::move(url), estimatedBytes);
    case LoaderKind::Atlas:
        return std::make_shared<AtlasLoader>(m_context, std::move(name), std::move(url), estimatedBytes);
    default:
        return std::make_shared<FileLoader>(m_context, kind, std::move(name), std::move(url), estimatedBytes);
    }
}

void LoaderQueue::poll() {
    m_context->runScheduled();
}

bool LoaderQueue::hasScheduledWork() const {
    return m_context->hasScheduled();
}

} // namespace platform
