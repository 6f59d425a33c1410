// The bytes of a file the desktop edition reads from its own folders (the loading screen's atlas,
// the store-review mask, a sound below the application or storage folder); a file that cannot be
// read gives nothing and one warning saying what goes without it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vexar {

// `withoutIt` completes the warning: "the loading screen is drawn without its pictures".
std::vector<std::uint8_t> readPackagedFile(const std::filesystem::path& path, const std::string& withoutIt);

} // namespace vexar
