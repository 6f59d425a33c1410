// The records of a large table by their integer ids: what the readers file while they load and
// look up while later tables refer to them. The values lie in one array in the order they were
// filed, which is the table's order; a small array of slots, probed in turn from where the id
// hashes to, holds each id and where its value lies. A lookup reads a slot or two and then its
// value, usually next to the one looked up before, and filing a record allocates nothing but the
// arrays' growth; a node-based map allocates a node per record and follows two pointers per
// lookup. A record filed again under its id replaces the first.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexar {

template <typename Key, typename Value> class IdMap {
    static_assert(std::is_integral_v<Key>, "ids are integers");

public:
    // The value filed under the id, a default one filed first when there is none; the reference
    // holds until the next id is filed.
    Value& operator[](Key key) {
        if ((m_values.size() + 1) * kMaxLoadDenominator > m_slots.size() * kMaxLoadNumerator) {
            grow();
        }
        Slot& slot = slotFor(key);
        if (slot.index == kEmpty) {
            slot.key = key;
            slot.index = static_cast<std::uint32_t>(m_values.size());
            return m_values.emplace_back();
        }
        return m_values[slot.index];
    }

    // The value filed under the id, or null.
    const Value* find(Key key) const {
        const std::uint32_t index = indexOf(key);
        return index == kEmpty ? nullptr : &m_values[index];
    }
    Value* find(Key key) {
        const std::uint32_t index = indexOf(key);
        return index == kEmpty ? nullptr : &m_values[index];
    }

    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }

private:
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

    struct Slot {
        Key key{};
        std::uint32_t index = kEmpty;
    };

    // At most three slots in four are full, so that a probe meets an empty slot soon.
    static constexpr std::size_t kMaxLoadNumerator = 3;
    static constexpr std::size_t kMaxLoadDenominator = 4;
    static constexpr std::size_t kFirstCapacity = 16;

    std::size_t mask() const { return m_slots.size() - 1; }

    // Fibonacci hashing: consecutive ids, the usual case, land far apart, so that no run of full
    // slots forms where an id that is missing would have to walk, and ids that differ only in
    // their high bits still spread over the whole array.
    std::size_t home(Key key) const {
        const auto bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Key>>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> m_shift);
    }

    // Where the value filed under the id lies, or kEmpty.
    std::uint32_t indexOf(Key key) const {
        if (m_slots.empty()) {
            return kEmpty;
        }
        for (std::size_t at = home(key);; at = (at + 1) & mask()) {
            const Slot& slot = m_slots[at];
            if (slot.index == kEmpty || slot.key == key) {
                return slot.index;
            }
        }
    }

    // The slot holding the id, or the empty slot where it would go; there is always one.
    Slot& slotFor(Key key) {
        std::size_t at = home(key);
        while (m_slots[at].index != kEmpty && m_slots[at].key != key) {
            at = (at + 1) & mask();
        }
        return m_slots[at];
    }

    void grow() {
        const std::vector<Slot> old =
            std::exchange(m_slots, std::vector<Slot>(std::max(kFirstCapacity, 2 * m_slots.size())));
        m_shift = 64 - std::countr_zero(m_slots.size());
        for (const Slot& slot : old) {
            if (slot.index != kEmpty) {
                slotFor(slot.key) = slot;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Value> m_values;
    // 64 less the bits of a slot index.
    int m_shift = 64;
};

} // namespace vexar
