// Bytes of a text and their digest as the resource lists write it, for tests that write and
// compare file contents.
#pragma once

#include "launcher/Md5.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace launchertest {
inline std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string md5Of(std::string_view text) { return vexar::Md5::hex(bytesOf(text)); }
} // namespace launchertest
