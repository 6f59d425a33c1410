/*
 * Checks how raw wire bytes are searched for a singular field given twice, with no message filled
 * from them. A FieldTable made from a class's descriptor tells, for a tag, how to step over the
 * value, whether the field is singular and which table a record continues with. A
 * DuplicateFieldFinder walks the bytes by that table and holds the error it stopped at. The tests
 * go from the finder's verdicts to the entries of the table and its sharing.
 */
#include "protocol/DuplicateFieldFinder.h"
#include "protocol/FieldTable.h"
#include "protocol/arena.pb.h"
#include "protocol/common.pb.h"
#include "protocol/vexar.pb.h"

#include <gtest/gtest.h>

#include <vector>

using vexar::DuplicateFieldFinder;
using vexar::FieldTable;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Hands on the reference from FieldTable::of rather than a copy, because a later test compares the
// addresses of two results.
const FieldTable& tableOf(const google::protobuf::Message& prototype) {
    return FieldTable::of(*prototype.GetDescriptor());
}

// The finder's error, or "" when the bytes pass.
std::string findIn(const Bytes& bytes, const FieldTable& table) {
    DuplicateFieldFinder finder(bytes);
    return finder.check(table) ? std::string() : finder.error();
}

} // namespace

// The repeat that is completed first in the bytes is the one named: in 10 01 08 01 08 02 10 02
// field 2 opens first, but field 1 is the first to come a second time. Marks belong to one record,
// so two records may each hold ntype once.
TEST(DuplicateFieldFinder, NamesTheFirstSingularFieldGivenTwiceAtAnyDepth) {
    const FieldTable& slot = tableOf(protocol::msgSlot::default_instance());
    const FieldTable& organism = tableOf(protocol::msgOrganism::default_instance());
    const struct {
        const char* name;
        const FieldTable& table;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"nothing", slot, {}, ""},
        {"each once", slot, {0x08, 0x02, 0x10, 0x00, 0x18, 0x01}, ""},
        {"index twice", slot, {0x08, 0x02, 0x10, 0x00, 0x08, 0x02}, "Bad data format: msgSlot.nindex cannot be set twice."},
        {"the first of two repeats", slot, {0x10, 0x01, 0x08, 0x01, 0x08, 0x02, 0x10, 0x02},
         "Bad data format: msgSlot.nindex cannot be set twice."},
        {"an unknown number twice", slot, {0x38, 0x01, 0x38, 0x02}, ""},
        {"in a record", organism, {0x52, 0x04, 0x18, 0x02, 0x18, 0x02},
         "Bad data format: msgSlot.ntype cannot be set twice."},
        {"once in each of two records", organism, {0x52, 0x02, 0x18, 0x02, 0x52, 0x02, 0x18, 0x02}, ""},
        {"a record's length past its container", organism, {0x52, 0x05, 0x18, 0x02},
         "Bad data format: msgOrganism is cut short or malformed."},
        {"a value cut short", slot, {0x08, 0x80}, "Bad data format: msgSlot is cut short or malformed."},
        {"field number 0", slot, {0x00, 0x01}, "Bad data format: msgSlot is cut short or malformed."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findIn(c.bytes, c.table), c.error) << c.name;
    }
}

TEST(DuplicateFieldFinder, ATableKnowsWhetherItsClassCanRepeatASingularFieldAtAnyDepth) {
    EXPECT_TRUE(tableOf(protocol::msgSlot::default_instance()).canRepeatSingular());
    // Lists only, but its records have singular fields.
    EXPECT_TRUE(tableOf(protocol::Channel2U_PKRankTen::default_instance()).canRepeatSingular());
    // Number lists only.
    EXPECT_FALSE(tableOf(protocol::Channel2U_OrganismBook::default_instance()).canRepeatSingular());
}

TEST(DuplicateFieldFinder, TheTableOfAClassIsMadeOnceAndStepsOnEveryShortTag) {
    const FieldTable& slot = tableOf(protocol::msgSlot::default_instance());
    EXPECT_EQ(&slot, &tableOf(protocol::msgSlot::default_instance()));
    // steps is indexed by the tag byte, field number * 8 + wire type: 0x08 is field 1 as a varint.
    EXPECT_EQ(slot.steps[0x08], FieldTable::VARINT | FieldTable::SINGULAR);
    // nindex sent with another wire type than its own is an unknown field: passed over, unmarked.
    EXPECT_EQ(slot.steps[0x0d], FieldTable::FIXED32);
    EXPECT_EQ(slot.steps[0x3a], FieldTable::BYTES);
    // Wire type 4 ends a group, and none is open here.
    EXPECT_EQ(slot.steps[0x0c], FieldTable::FAIL);
    const FieldTable& organism = tableOf(protocol::msgOrganism::default_instance());
    EXPECT_EQ(organism.steps[0x52], FieldTable::RECORD);
    // records is indexed by field number, not by tag: 0x52 >> 3 is 10.
    EXPECT_EQ(organism.records[10], &slot);
}
