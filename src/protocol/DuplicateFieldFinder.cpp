/*
 * Checks a serialized message for singular fields given twice, without building any message
 * objects. The loop in walk() takes common short tags itself and hands the others to
 * walkLongTag(); both look up the field's step, test and set its mark, then skip the value or
 * enter the record. Marks for low numbers sit in one word per level, those for higher numbers in
 * m_highSeen, which grows and shrinks with the stack of records. A failure records its class, and
 * for a repeat its field, and error() builds the text from that.
 */
#include "protocol/DuplicateFieldFinder.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace vexar {
namespace {

using google::protobuf::internal::WireFormatLite;

// As deep as the protobuf parser itself goes.
constexpr int kMaxNesting = 100;
// A 64-bit value in 7-bit groups.
constexpr std::ptrdiff_t kMaxVarintBytes = 10;

} // namespace

std::string DuplicateFieldFinder::unreadable(const google::protobuf::Descriptor& descriptor) {
    return "Bad data format: " + descriptor.name() + " is cut short or malformed.";
}

bool DuplicateFieldFinder::check(const FieldTable& table) {
    // No bytes may come without any address, which the walk would take for a failure.
    return m_begin == m_end || walk(table);
}

// Meaningful only after check() has returned false, since m_failedIn is null until a failure sets
// it.
std::string DuplicateFieldFinder::error() const {
    if (m_twice) {
        return "Bad data format: " + m_failedIn->descriptor->name() + "." + m_twice->descriptor->name() +
               " cannot be set twice.";
    }
    return unreadable(*m_failedIn->descriptor);
}

DuplicateFieldFinder::Position DuplicateFieldFinder::readVarint(Position at, Position end, std::uint64_t& value) const {
    // Tags and lengths of the protocol's messages mostly fit in one byte.
    if (at != end && *at < 0x80) {
        value = *at;
        return at + 1;
    }
    // Each byte adds seven bits, lowest first: 0xAC 0x02 gives 0x2C | 2 << 7 = 300. Shifts run
    // from 0 to 63, so a varint that has not ended after ten bytes is refused, as is one cut off
    // by end.
    value = 0;
    for (int shift = 0; shift < 64 && at != end; shift += 7) {
        const std::uint8_t byte = *at++;
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return at;
        }
    }
    return nullptr;
}

DuplicateFieldFinder::Position DuplicateFieldFinder::skipVarint(Position at, Position end) const {
    if (at != end && *at < 0x80) {
        return at + 1;
    }
    // Up to eight bytes in one word, read while the whole text has them: the first without
    // the continuation bit ends it.
    if constexpr (std::endian::native == std::endian::little) {
        // The room is measured to the end of the whole input, not of the current message, so the
        // word may take in bytes beyond end; the comparison of next with end then refuses a varint
        // that runs over.
        if (m_end - at >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            // Inverting the word leaves a top bit set in each byte that ends a varint. For 0x96
            // 0x01 the lowest such bit is 15, and 15 >> 3 is byte 1, so two bytes are passed.
            if (const std::uint64_t stops = ~word & 0x8080808080808080u; stops != 0) {
                const Position next = at + (std::countr_zero(stops) >> 3) + 1;
                return next <= end ? next : nullptr;
            }
        }
    }
    // Reached near the end of the input, on big-endian machines, or when eight bytes in a row all
    // continue.
    const Position last = at + std::min<std::ptrdiff_t>(end - at, kMaxVarintBytes);
    while (at != last) {
        if ((*at++ & 0x80) == 0) {
            return at;
        }
    }
    return nullptr;
}

DuplicateFieldFinder::Position DuplicateFieldFinder::skipBytes(Position at, Position end, std::uint64_t count) {
    // The count is compared with the bytes left before it is added, so a huge length from the
    // input cannot carry the pointer past the end.
    return static_cast<std::uint64_t>(end - at) < count ? nullptr : at + count;
}

DuplicateFieldFinder::Position DuplicateFieldFinder::skipDelimited(Position at, Position end) const {
    std::uint64_t length = 0;
    at = readVarint(at, end, length);
    return at == nullptr ? nullptr : skipBytes(at, end, length);
}

DuplicateFieldFinder::Position DuplicateFieldFinder::skipStep(std::uint8_t step, std::uint32_t number, Position at, Position end, int depth) const {
    switch (step) {
    case FieldTable::VARINT:
        return skipVarint(at, end);
    case FieldTable::FIXED64:
        return skipBytes(at, end, 8);
    case FieldTable::BYTES:
        return skipDelimited(at, end);
    case FieldTable::GROUP:
        return skipGroup(number, at, end, depth);
    case FieldTable::FIXED32:
        return skipBytes(at, end, 4);
    default:
        return nullptr;
    }
}

bool DuplicateFieldFinder::walk(const FieldTable& outermost) {
    Level outer[kMaxNesting];
    int depth = 0;
    Level current{&outermost, m_end, 0, 0};
    if (outermost.highSingularCount > 0) {
        m_highSeen.assign(highWords(outermost), 0);
    }
    Position at = m_begin;
    while (true) {
        // A finished record hands control back to its container. The position needs no change,
        // because the record's end is also where the container's next field starts.
        if (at == current.end) {
            if (depth == 0) {
                return true;
            }
            if (current.table->highSingularCount > 0) {
                // Drops the finished record's words, so m_highSeen ends again with those of the
                // messages still open.
                m_highSeen.resize(current.highSeen);
            }
            current = outer[--depth];
            continue;
        }
        const FieldTable& table = *current.table;
        const Position end = current.end;
        // The usual tag: one or two bytes, of a number below 64.
        std::uint32_t tag = *at;
        Position value = at + 1;
        if (tag >= 0x80) {
            if (value != end && *value < 0x80) {
                // For 0xAA 0x01 this is 0x2A | 1 << 7 = 170: field 21, wire type 2.
                tag = (tag & 0x7f) | static_cast<std::uint32_t>(*value) << 7;
                ++value;
            } else {
                // Not a real tag, just the smallest value that takes the long path below.
                tag = FieldTable::FAST_NUMBERS << 3;
            }
        }
        if (tag >= (FieldTable::FAST_NUMBERS << 3)) {
            // The long path may mark a field or enter a record, so its state is copied back
            // afterwards. It starts from at, which still points to the tag's first byte.
            Level state = current;
            if (!walkLongTag(outer, depth, state, at)) {
                return false;
            }
            current = state;
            continue;
        }
        const std::uint8_t step = table.steps[tag];
        // The mark of a singular field, none for another: no branch on which it is.
        const std::uint64_t bit = static_cast<std::uint64_t>(step >> 7) << (tag >> 3);
        if ((current.seen & bit) != 0) {
            return failTwice(table, *table.find(tag >> 3));
        }
        current.seen |= bit;
        const std::uint8_t kind = step & static_cast<std::uint8_t>(~FieldTable::SINGULAR);
        if (kind == FieldTable::VARINT) {
            at = skipVarint(value, end);
        } else if (kind == FieldTable::RECORD) {
            if (!enter(outer, depth, current, *table.records[tag >> 3], value, at)) {
                return failUnreadable(table);
            }
            // enter() has already moved at to the record's first field, so there is no value left
            // to skip.
            continue;
        } else {
            at = skipStep(kind, tag >> 3, value, end, depth);
        }
        if (at == nullptr) {
            return failUnreadable(table);
        }
    }
}

bool DuplicateFieldFinder::enter(Level* outer, int& depth, Level& current, const FieldTable& record, Position value, Position& at) {
    std::uint64_t length = 0;
    // Keeps the index into outer within its kMaxNesting entries and the walk at 100 messages deep,
    // the outermost included.
    if (depth + 1 >= kMaxNesting) {
        return false;
    }
    const Position body = readVarint(value, current.end, length);
    // A record has to end within its container. Ends therefore nest, and walk() can detect the end
    // of a message by equality alone.
    if (body == nullptr || static_cast<std::uint64_t>(current.end - body) < length) {
        return false;
    }
    outer[depth++] = current;
    // The record's marks start at the present size of m_highSeen, so this has to come before the
    // resize, which appends them as zero words.
    current = {&record, body + length, 0, m_highSeen.size()};
    if (record.highSingularCount > 0) {
        m_highSeen.resize(m_highSeen.size() + highWords(record));
    }
    at = body;
    return true;
}

std::size_t DuplicateFieldFinder::highWords(const FieldTable& table) {
    // Rounds up to whole words: 64 fields need one, 65 need two, none need none.
    return static_cast<std::size_t>(table.highSingularCount + 63) / 64;
}

bool DuplicateFieldFinder::walkLongTag(Level* outer, int& depth, Level& current, Position& at) {
    const FieldTable& table = *current.table;
    const Position end = current.end;
    std::uint64_t tag = 0;
    at = readVarint(at, end, tag);
    // A tag has to fit in 32 bits, and field number 0 is not valid in the wire format.
    if (at == nullptr || tag > UINT32_MAX || (tag >> 3) == 0) {
        return failUnreadable(table);
    }
    const auto number = static_cast<std::uint32_t>(tag >> 3);
    const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
    if (number < FieldTable::FAST_NUMBERS) {
        // A short tag written long: its step as usual.
        const std::uint8_t step = table.steps[tag];
        if ((step & FieldTable::SINGULAR) != 0) {
            const std::uint64_t bit = std::uint64_t{1} << number;
            if ((current.seen & bit) != 0) {
                return failTwice(table, *table.find(number));
            }
            current.seen |= bit;
        }
        const std::uint8_t kind = step & static_cast<std::uint8_t>(~FieldTable::SINGULAR);
        if (kind == FieldTable::RECORD) {
            // at serves as both input and output here: enter() takes the value position by copy
            // and writes at only once the length has been accepted.
            return enter(outer, depth, current, *table.records[number], at, at) || failUnreadable(table);
        }
        at = skipStep(kind, number, at, end, depth);
        return at != nullptr || failUnreadable(table);
    }
    const FieldTable::Field* field = table.find(number);
    // Unknown, or a packed run of a repeated number: nothing to check inside.
    if (!field || field->wireType != wireType) {
        at = skipStep(FieldTable::stepOf(wireType), number, at, end, depth);
        return at != nullptr || failUnreadable(table);
    }
    if (field->singular) {
        const auto index = static_cast<std::size_t>(field->highIndex);
        // Marks are packed by the field's index among the higher singular ones, not by its number:
        // index 70 is bit 6 of this message's second word.
        std::uint64_t& word = m_highSeen[current.highSeen + index / 64];
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        if ((word & bit) != 0) {
            return failTwice(table, *field);
        }
        word |= bit;
    }
    if (field->record) {
        return enter(outer, depth, current, *field->record, at, at) || failUnreadable(table);
    }
    at = skipStep(FieldTable::stepOf(wireType), number, at, end, depth);
    return at != nullptr || failUnreadable(table);
}

// A group has no length, so its fields are skipped one by one until an end tag with the same
// number. Groups inside recurse through skipStep() with depth one higher, which bounds the
// recursion. Running out of bytes before the end tag is a failure.
DuplicateFieldFinder::Position DuplicateFieldFinder::skipGroup(std::uint32_t number, Position at, Position end, int depth) const {
    if (depth + 1 >= kMaxNesting) {
        return nullptr;
    }
    while (at != end) {
        std::uint64_t tag = 0;
        at = readVarint(at, end, tag);
        if (at == nullptr || tag > UINT32_MAX || (tag >> 3) == 0) {
            return nullptr;
        }
        const auto inner = static_cast<std::uint32_t>(tag >> 3);
        const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
        if (wireType == WireFormatLite::WIRETYPE_END_GROUP) {
            return inner == number ? at : nullptr;
        }
        at = skipStep(FieldTable::stepOf(wireType), inner, at, end, depth + 1);
        if (at == nullptr) {
            return nullptr;
        }
    }
    return nullptr;
}

bool DuplicateFieldFinder::failUnreadable(const FieldTable& table) {
    m_failedIn = &table;
    return false;
}

// Setting m_twice is what makes error() name the repeated field instead of reporting unreadable
// bytes.
bool DuplicateFieldFinder::failTwice(const FieldTable& table, const FieldTable::Field& field) {
    m_failedIn = &table;
    m_twice = &field;
    return false;
}
} // namespace vexar
