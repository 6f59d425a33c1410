// The table files of one test: readable XML (or the word list's text) packed as the content
// server ships it, or raw bytes to stand for damaged files. Resource paths come back with a
// version query, so a test sees which fields went through getUrl.
#pragma once

#include "configs/TableSource.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace configtest {

class FixtureTableSource : public vexar::TableSource {
public:
    static constexpr std::string_view VERSION_QUERY = "?ver=test";

    // The file of a loader, packed.
    void put(const std::string& loader, std::string_view text);
    // The file of a loader exactly as given.
    void putBytes(const std::string& loader, std::vector<std::uint8_t> bytes);

    const std::vector<std::uint8_t>* content(std::string_view loader) const override;
    void release(std::string_view loader) override;
    std::string getUrl(std::string path) const override;

    // The loaders released so far, in order; a released loader's file is gone.
    const std::vector<std::string>& released() const { return m_released; }

private:
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_files;
    std::vector<std::string> m_released;
};

} // namespace configtest
