/*
 * Keeps packed table bytes in a map by loader name: put compresses its text first, while putBytes
 * stores bytes as given. The pointer from content leads into that map, so it must not be used
 * after release erases the entry and notes the loader.
 */
#include "FixtureTableSource.h"

#include "support/ZlibXmlBuilder.h"

namespace configtest {

void FixtureTableSource::put(const std::string& loader, std::string_view text) {
    m_files[loader] = testsupport::ZlibXmlBuilder::compress(text);
}

void FixtureTableSource::putBytes(const std::string& loader, std::vector<std::uint8_t> bytes) {
    m_files[loader] = std::move(bytes);
}

const std::vector<std::uint8_t>* FixtureTableSource::content(std::string_view loader) const {
    const auto found = m_files.find(loader);
    return found == m_files.end() ? nullptr : &found->second;
}

void FixtureTableSource::release(std::string_view loader) {
    const auto found = m_files.find(loader);
    if (found != m_files.end()) {
        m_files.erase(found);
        m_released.emplace_back(loader);
    }
}

std::string FixtureTableSource::getUrl(std::string path) const {
    return path.append(VERSION_QUERY);
}

} // namespace configtest
