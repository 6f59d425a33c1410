// Walks the fields of one message over its bytes and reports the first singular field that
// occurs twice, at any depth, where the protobuf parser would silently keep the last value. It
// reads the wire format itself, as far as it needs to: tags, lengths, and the sizes of the values
// it passes over, in one loop that keeps the records it is inside on a stack of its own. Each
// step takes the position and gives the one after what it read, or null when the bytes end or
// break there; the reason is kept apart and written out only when asked for.
#pragma once

#include "protocol/FieldTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vexar {

class DuplicateFieldFinder {
public:
    explicit DuplicateFieldFinder(std::span<const std::uint8_t> bytes)
        : m_begin(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    // False when a singular field occurs twice or the bytes are unreadable; error() says which.
    bool check(const FieldTable& table);

    std::string error() const;
    // The error of bytes of the class that cannot be read.
    static std::string unreadable(const google::protobuf::Descriptor& descriptor);

private:
    using Position = const std::uint8_t*;

    // One message being walked: the outermost, or a record inside the one below it.
    struct Level {
        const FieldTable* table;
        Position end;
        // The singular fields numbered below FieldTable::FAST_NUMBERS seen so far, by number.
        std::uint64_t seen;
        // Where this message's marks of its higher singular fields start in m_highSeen.
        std::size_t highSeen;
    };

    Position readVarint(Position at, Position end, std::uint64_t& value) const;

    // Past a varint whose value nothing needs: as many bytes as readVarint takes.
    Position skipVarint(Position at, Position end) const;

    static Position skipBytes(Position at, Position end, std::uint64_t count);

    // Past a length and that many bytes.
    Position skipDelimited(Position at, Position end) const;

    // Past a value of that step, other than a record; null for FAIL.
    Position skipStep(std::uint8_t step, std::uint32_t number, Position at, Position end, int depth) const;

    // The outermost message, which must fill the bytes exactly, and every record in it. Each
    // message must fill its own length exactly. The message being walked stays in locals; those
    // it lies in wait on the stack.
    bool walk(const FieldTable& outermost);

    // Into the record whose length starts at value: current goes onto the stack and the record
    // takes its place, at becomes the start of its fields. False when its length breaks, runs
    // past its container or it lies too deep.
    bool enter(Level* outer, int& depth, Level& current, const FieldTable& record, Position value, Position& at);

    // The words of the marks of the class's singular fields numbered from FAST_NUMBERS on.
    static std::size_t highWords(const FieldTable& table);

    // A tag read the long way: of a number from 64 on, or longer than two bytes.
    bool walkLongTag(Level* outer, int& depth, Level& current, Position& at);

    // Up to and past the end of the group of that number.
    Position skipGroup(std::uint32_t number, Position at, Position end, int depth) const;

    bool failUnreadable(const FieldTable& table);
    bool failTwice(const FieldTable& table, const FieldTable::Field& field);

    Position m_begin;
    Position m_end;
    // The marks of the singular fields numbered from FieldTable::FAST_NUMBERS on, of every
    // message being walked; empty while none has such fields.
    std::vector<std::uint64_t> m_highSeen;
    // Where the walk stopped: the class whose bytes broke, or that holds the field given twice.
    const FieldTable* m_failedIn = nullptr;
    const FieldTable::Field* m_twice = nullptr;
};

} // namespace vexar
