// A fresh folder under the system's temporary folder for one test, removed with its content
// when the test ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes a file at the relative path, making the folders on the way.
    void write(const std::filesystem::path& relative, std::string_view text) const;
    void write(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
