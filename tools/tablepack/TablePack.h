// Packs a table file the way the content server ships it: one zlib stream (RFC 1950) of the
// file's bytes. The build packs the sample tables of content/tables with it, and the table tests
// and benchmarks make their fixtures with it, so all of them read the same form.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vexar {

class TablePack final {
public:
    TablePack() = delete;

    static std::vector<std::uint8_t> pack(std::string_view bytes);
};

} // namespace vexar
