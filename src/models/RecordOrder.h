// The sorts of the models' record lists (mechs, slot records, pilots, equipment, bag stacks):
// descending by a key, ties keeping their order.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace vexar {

class RecordOrder final {
public:
    RecordOrder() = delete;

    // Puts records of higher keys first; records of equal keys keep their order. The key, a
    // number or a tuple of numbers, is computed once per record, so a costly one such as a
    // combat power is not recomputed in every comparison.
    template <typename T, typename KeyOf>
    static void sortDescending(std::vector<std::shared_ptr<T>>& list, KeyOf keyOf) {
        using Key = decltype(keyOf(list.front()));
        std::vector<std::pair<Key, std::shared_ptr<T>>> keyed;
        keyed.reserve(list.size());
        for (auto& record : list) {
            Key key = keyOf(record);
            keyed.emplace_back(std::move(key), std::move(record));
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            list[i] = std::move(keyed[i].second);
        }
    }
};

} // namespace vexar
