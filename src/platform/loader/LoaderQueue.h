// The loader queue of the client: the groups of the loader configuration and those made in
// code hang below one root group, and every loader is found by name anywhere below it; the
// tables and windows read a loader's content by its name. File reads run from poll(), which the
// frame loop calls next to the HTTP client's poll().
//
// The loader configuration is one zlib stream of UTF-8 XML:
//   <loaders>
//     <group name="commongroup" maxConnections="1" skipFailed="false" estimatedBytes="300">
//       <binary name="errorconfig" url="config/errorconfig.bin" estimatedBytes="100"/>
//       <atlas name="commonui" url="res/ui/common.xatf" estimatedBytes="200"/>
//     </group>
//   </loaders>
// Any root name is accepted; groups lie directly below it, loaders directly in a group. The
// loader elements are the kinds of LoaderKind ("binary", "xml", "image", "texture", "atlas",
// "sound"); "url" is required, "name" finds the loader, "estimatedBytes" weighs it for
// progress (1 when missing). A group loads 2 files at a time and skips failed files unless its
// attributes say otherwise; its own "estimatedBytes" is not read, its size being its loaders'.
#pragma once

#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderKind.h"
#include "platform/loader/LocalFiles.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace platform {

class HttpClient;
class LoaderContext;

class LoaderQueue {
public:
    // The HTTP client may be null (HTTP locations then fail); it must outlive the queue.
    LoaderQueue(HttpClient* http, LocalFiles files);
    ~LoaderQueue();
    LoaderQueue(const LoaderQueue&) = delete;
    LoaderQueue& operator=(const LoaderQueue&) = delete;

    // Adds the groups of a packed loader configuration below the root, in their order.
    // Elements of kinds outside `kinds` are left out. Data that is not a zlib stream, is
    // truncated or is not XML is logged and adds nothing: false.
    bool addConfiguration(std::span<const std::uint8_t> packed, const LoaderKinds& kinds = allLoaderKinds());
    bool addConfiguration(const pugi::xml_document& document, const LoaderKinds& kinds = allLoaderKinds());

    LoaderGroup& root() { return *m_root; }

    // By name anywhere below the root; nullptr when there is none (or, for group(), when the
    // first loader of that name is no group).
    std::shared_ptr<Loader> loader(std::string_view name) const;
    std::shared_ptr<LoaderGroup> group(std::string_view name) const;
    template <typename T> std::shared_ptr<T> find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(loader(name));
    }
    // The bytes of the completed file loader of that name; nullptr when there is none or it
    // has not completed.
    const std::vector<std::uint8_t>* content(std::string_view name) const;

    // A new group below the root.
    std::shared_ptr<LoaderGroup> createGroup(std::string name, GroupOptions options = {});
    // A new file loader of the kind (an XmlLoader or AtlasLoader for those kinds), in no group
    // yet.
    std::shared_ptr<FileLoader> createLoader(LoaderKind kind, std::string name, std::string url,
                                             std::int64_t estimatedBytes = 1);

    // Runs the file reads asked for since the previous poll and reports their results.
    void poll();
    // Whether file reads or reports wait for the next poll.
    bool hasScheduledWork() const;

private:
    std::shared_ptr<LoaderContext> m_context;
    std::shared_ptr<LoaderGroup> m_root;
};

} // namespace platform
