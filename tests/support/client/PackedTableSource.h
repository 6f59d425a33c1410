// The table files of one test, as the content server ships them: readable XML (or a word list's
// text) packed with zlib, or raw bytes standing for damaged files. A released loader's file is
// gone, as in the loader queue. Resource paths come back with the version query given, so a test
// can see which fields went through getUrl.
#pragma once

#include "configs/TableSource.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class PackedTableSource : public vexar::TableSource {
public:
    explicit PackedTableSource(std::string versionQuery = {}) : m_versionQuery(std::move(versionQuery)) {}

    // The file of a loader, packed.
    void put(const std::string& loader, std::string_view text);
    // The file of a loader exactly as given.
    void putBytes(const std::string& loader, std::vector<std::uint8_t> bytes);

    const std::vector<std::uint8_t>* content(std::string_view loader) const override;
    void release(std::string_view loader) override;
    std::string getUrl(std::string path) const override { return path.append(m_versionQuery); }

    // The loaders released so far, in order.
    const std::vector<std::string>& released() const { return m_released; }

private:
    std::string m_versionQuery;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_files;
    std::vector<std::string> m_released;
};

} // namespace testsupport
