// Bytes of a text, for tests that write and compare file contents.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace launchertest {
inline std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }
} // namespace launchertest
