// Where the configuration tables take their files and resource locations from. Every table
// reader injects it, so it is added as a bean (filed as TableSource) before the tables are
// registered. In the client it stands over the loader queue, whose completed loaders hold the
// packed table files by loader name, and the launcher, which resolves resource paths; tests
// hand in packed fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {

class TableSource {
public:
    virtual ~TableSource() = default;

    // The packed bytes of the loader of that name; null when there is no such loader or it has
    // not completed. Valid until release() of that loader.
    virtual const std::vector<std::uint8_t>* content(std::string_view loader) const = 0;

    // The reader is done with the loader: it is disposed and its bytes are freed. Nothing
    // happens for a loader that does not exist.
    virtual void release(std::string_view loader) = 0;

    // The location of a resource path ("res/vexar/vexar001.xatf") as the loaders take it; a path
    // the resource list does not hold comes back unchanged. The tables compose each path just
    // for this call, so it is handed over.
    virtual std::string getUrl(std::string path) const = 0;
};

} // namespace vexar
