/*
 * Keeps one file per loader in a map that content reads and release empties, noting the order of
 * releases.
 */
#include "support/client/PackedTableSource.h"

#include "support/ZlibXmlBuilder.h"

namespace testsupport {

void PackedTableSource::put(const std::string& loader, std::string_view text) {
    m_files[loader] = ZlibXmlBuilder::compress(text);
}

void PackedTableSource::putBytes(const std::string& loader, std::vector<std::uint8_t> bytes) {
    m_files[loader] = std::move(bytes);
}

// The pointer refers into the map, so it ends with the loader's release.
const std::vector<std::uint8_t>* PackedTableSource::content(std::string_view loader) const {
    const auto found = m_files.find(loader);
    return found == m_files.end() ? nullptr : &found->second;
}

// Releasing an unknown or already released loader notes nothing.
void PackedTableSource::release(std::string_view loader) {
    if (const auto found = m_files.find(loader); found != m_files.end()) {
        m_files.erase(found);
        m_released.emplace_back(loader);
    }
}

} // namespace testsupport
