/*
 * Makes a uniquely named folder on construction, writes files below it and deletes the tree on
 * destruction. Failing to make the folder or to write a file throws, while clean-up ignores errors
 * because a destructor must not throw.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexar-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Gives the owner back the rights a test may have taken from the folder, without which its
    // content could not be removed.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::write(const std::filesystem::path& relative, std::string_view text) const {
    const auto target = m_path / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Catches a failed open too, since the stream is then already in a failed state.
    if (!out) {
        throw std::runtime_error("could not write " + target.string());
    }
}

void TempFolder::write(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const {
    write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace testsupport
