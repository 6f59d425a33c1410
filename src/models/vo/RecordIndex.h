// Bounds-checked access to the fixed grids, slot sets and level lists of the game records, for
// indexes that come from the server or a table: out of range is logged and gives nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexar {

class RecordIndex final {
public:
    RecordIndex() = delete;

    // Entry `index` (from 0) of an array or vector, or null when out of range. `what` names the
    // list in the log line.
    template <typename Container>
    static auto entry(Container& list, std::int64_t index, std::string_view what) -> decltype(&list[0]) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            logOutOfRange(what, index, list.size());
            return nullptr;
        }
        return &list[static_cast<std::size_t>(index)];
    }

private:
    static void logOutOfRange(std::string_view what, std::int64_t index, std::size_t size);
};

} // namespace vexar
