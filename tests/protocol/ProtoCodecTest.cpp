/*
 * Exercises ProtoCodec both ways: messages to exact bytes, bytes to a message or an error text,
 * and the two-byte id put before a message in a body. Several tests are tables of bytes and
 * expected results run by one loop. For singular fields given twice there are two further
 * supports: WideMessages builds a class with high field numbers at run time, and repeatsSingular
 * gives an independent verdict against which the codec's answer to randomly altered bytes is
 * compared.
 */
#include "protocol/ProtoCodec.h"
#include "protocol/arena.pb.h"
#include "protocol/common.pb.h"
#include "protocol/login.pb.h"
#include "protocol/vexar.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Reports a failed decode without ending the test, then returns the message in whatever state it
// was left.
template <typename T>
T decoded(const Bytes& bytes) {
    T message;
    const auto result = ProtoCodec::decode(bytes, message);
    EXPECT_TRUE(result.ok()) << result.error;
    return message;
}

protocol::msgSlot slot(int index, int level, int type) {
    protocol::msgSlot s;
    s.set_nindex(index);
    s.set_nlevel(level);
    s.set_ntype(type);
    return s;
}

} // namespace

TEST(ProtoCodecEncoding, GoldenBytesOfTheSharedRecords) {
    protocol::msgOrganism organism;
    organism.set_ndbid(100);
    organism.set_nid(2);
    organism.set_equality(3);
    organism.set_nlevel(-1);
    organism.set_nori(1);
    // The list holds 0, a positive and a negative number, which zigzag to 0x00, 0x0a and 0x05; the
    // zero must not be dropped from the list.
    for (int component : {0, 5, -3}) {
        organism.add_vcomponents(component);
    }
    *organism.add_vslot() = slot(1, 2, 3);

    protocol::msgVexar vexar;
    vexar.set_ndbid(1);
    // Too large for a signed 32-bit number. As a uint32 it is written as a plain varint, without
    // zigzag.
    vexar.set_nstatetime(4000000000u);
    vexar.set_ntroopid(3);

    protocol::msgHonorShopInfo shop;
    // The two sides of the one-byte limit: -64 zigzags to 127 and fits in 0x7f, while 64 gives 128
    // and needs 0x80 0x01.
    shop.set_nitemid(-64);
    shop.set_nbuycount(64);

    protocol::Channel2U_ServerTime time;
    time.set_nservertime(1000);

    // A named local, because Case keeps only a reference; a temporary made inside the table would
    // be gone before the loop reads it.
    const protocol::msgSlot charge = slot(1, 2, 3);

    struct Case {
        const char* name;
        const google::protobuf::Message& message;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {"msgSlot", charge, {0x08, 0x02, 0x10, 0x04, 0x18, 0x06}},
        {"msgOrganism, numbers unpacked",
         organism,
         {0x08, 0xc8, 0x01, 0x10, 0x04, 0x18, 0x06, 0x20, 0x01, 0x28, 0x00, 0x30, 0x00, 0x38, 0x02, 0x40, 0x00,
          0x48, 0x00, 0x48, 0x0a, 0x48, 0x05, 0x52, 0x06, 0x08, 0x02, 0x10, 0x04, 0x18, 0x06}},
        {"msgVexar, uint32 beyond the sint32 range",
         vexar,
         {0x08, 0x02, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00, 0x28, 0x00, 0x30, 0x80, 0xd0, 0xac, 0xf3, 0x0e, 0x38, 0x00,
          0x40, 0x00, 0x48, 0x06}},
        {"msgHonorShopInfo, zigzag both ways", shop, {0x08, 0x7f, 0x10, 0x80, 0x01}},
        {"Channel2U_ServerTime", time, {0x08, 0xe8, 0x07}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProtoCodec::encode(c.message), c.bytes) << c.name;
    }
}

TEST(ProtoCodecEncoding, EveryRequiredFieldIsWrittenEvenWhenUnsetAndNested) {
    EXPECT_EQ(ProtoCodec::encode(protocol::msgSlot()), (Bytes{0x08, 0x00, 0x10, 0x00, 0x18, 0x00}));
    EXPECT_EQ(ProtoCodec::encode(protocol::msgFallItem()), (Bytes{0x08, 0x00, 0x10, 0x00, 0x18, 0x00}));

    protocol::msgOrganism organism;
    // Only the middle field of the slot is set, so the fields on both sides of it have to be
    // filled in inside the record as well.
    organism.add_vslot()->set_nlevel(1);
    const Bytes bytes = ProtoCodec::encode(organism);
    const Bytes slotTail{0x52, 0x06, 0x08, 0x00, 0x10, 0x02, 0x18, 0x00};
    // The size is checked first so that the comparison below cannot step back past the beginning
    // of a shorter result.
    ASSERT_EQ(bytes.size(), 16u + slotTail.size()) << "eight required fields of two bytes, then the slot";
    EXPECT_TRUE(std::equal(slotTail.begin(), slotTail.end(), bytes.end() - static_cast<std::ptrdiff_t>(slotTail.size())));
}

TEST(ProtoCodecEncoding, TheCallersMessageIsLeftAsItWas) {
    protocol::msgOrganism organism;
    organism.add_vslot();
    // The result is not needed. What matters is that the zeros written for unset fields do not
    // show up as set in the caller's message or in its nested slot.
    ProtoCodec::encode(organism);
    EXPECT_FALSE(organism.has_ndbid());
    EXPECT_FALSE(organism.vslot(0).has_nindex());
}

TEST(ProtoCodecDecoding, RepeatedNumbersReadPackedOrUnpackedAlike) {
    const Bytes unpacked{0x48, 0x00, 0x48, 0x0a, 0x48, 0x05};
    const Bytes packed{0x4a, 0x03, 0x00, 0x0a, 0x05};
    // One list may arrive in pieces of both forms; the items are joined in the order they come.
    const Bytes mixed{0x48, 0x00, 0x4a, 0x02, 0x0a, 0x05};
    for (const auto& bytes : {unpacked, packed, mixed}) {
        const auto organism = decoded<protocol::msgOrganism>(bytes);
        EXPECT_EQ(std::vector<int>(organism.vcomponents().begin(), organism.vcomponents().end()),
                  (std::vector<int>{0, 5, -3}));
        const Bytes written = ProtoCodec::encode(organism);
        // Whatever form was read, the list is written with one tag per number.
        EXPECT_TRUE(std::search(written.begin(), written.end(), unpacked.begin(), unpacked.end()) != written.end())
            << "written unpacked";
    }
}

TEST(ProtoCodecDecoding, ASingularFieldGivenTwiceIsAFormatError) {
    struct Case {
        // Returns a bare new object that the loop below takes over in a unique_ptr, so make must
        // be called once per decode.
        std::function<google::protobuf::Message*()> make;
        Bytes bytes;
        const char* error;
    };
    // In the third case the first record is empty and passes; ntype comes twice within the second
    // record, so the error names msgSlot. In the fifth case 0x80 0x01 is 128, the tag of field 16
    // as a varint.
    const std::vector<Case> cases{
        {[] { return new protocol::msgOrganism; }, {0x20, 0x02, 0x20, 0x04},
         "Bad data format: msgOrganism.nlevel cannot be set twice."},
        {[] { return new protocol::msgSlot; }, {0x08, 0x02, 0x10, 0x00, 0x08, 0x02},
         "Bad data format: msgSlot.nindex cannot be set twice."},
        {[] { return new protocol::msgOrganism; }, {0x52, 0x00, 0x52, 0x04, 0x18, 0x02, 0x18, 0x02},
         "Bad data format: msgSlot.ntype cannot be set twice."},
        {[] { return new protocol::Channel2U_ServerTime; }, {0x08, 0x01, 0x08, 0x02},
         "Bad data format: Channel2U_ServerTime.nservertime cannot be set twice."},
        // A number from 16 up takes a tag of two bytes.
        {[] { return new protocol::Channel2U_Login; }, {0x80, 0x01, 0x02, 0x88, 0x01, 0x00, 0x80, 0x01, 0x04},
         "Bad data format: Channel2U_Login.nexp cannot be set twice."},
        // A class of lists only, whose records have singular fields.
        {[] { return new protocol::Channel2U_PKRankTen; }, {0x0a, 0x00, 0x0a, 0x04, 0x08, 0x02, 0x08, 0x04},
         "Bad data format: msgPKRankTenInfo.nrank cannot be set twice."},
        // The marks of a message hold across the records inside it.
        {[] { return new protocol::msgOrganism; }, {0x20, 0x02, 0x52, 0x02, 0x10, 0x02, 0x20, 0x04},
         "Bad data format: msgOrganism.nlevel cannot be set twice."},
        // A tag of a short number written in more bytes than it needs.
        {[] { return new protocol::msgSlot; }, {0x88, 0x00, 0x02, 0x08, 0x04},
         "Bad data format: msgSlot.nindex cannot be set twice."},
    };
    for (const auto& c : cases) {
        std::unique_ptr<google::protobuf::Message> message(c.make());
        EXPECT_EQ(ProtoCodec::decode(c.bytes, *message).error, c.error);
    }
}

// A class whose singular fields are numbered from 64 on, beyond what the protocol's own use, and
// that holds itself.
class WideMessages {
public:
    // Describes the class in a FileDescriptorProto and lets the pool build it, so no generated
    // code is needed. The numbers 70, 71, 80 and 100000 all take tags of more than one byte, and
    // "low" gives one short tag beside them.
    WideMessages() {
        google::protobuf::FileDescriptorProto file;
        file.set_name("wide.proto");
        file.set_package("widetest");
        auto* wide = file.add_message_type();
        wide->set_name("Wide");
        const auto add = [&](const char* name, int number, google::protobuf::FieldDescriptorProto::Label label,
                             google::protobuf::FieldDescriptorProto::Type type) {
            auto* field = wide->add_field();
            field->set_name(name);
            field->set_number(number);
            field->set_label(label);
            field->set_type(type);
            if (type == google::protobuf::FieldDescriptorProto::TYPE_MESSAGE) {
                // The leading dot makes the name absolute. It refers to the message being built,
                // which is what lets records nest to any depth.
                field->set_type_name(".widetest.Wide");
            }
        };
        using Proto = google::protobuf::FieldDescriptorProto;
        add("low", 1, Proto::LABEL_OPTIONAL, Proto::TYPE_INT32);
        add("high", 70, Proto::LABEL_OPTIONAL, Proto::TYPE_INT32);
        add("list", 71, Proto::LABEL_REPEATED, Proto::TYPE_INT32);
        add("inner", 80, Proto::LABEL_OPTIONAL, Proto::TYPE_MESSAGE);
        add("far", 100000, Proto::LABEL_OPTIONAL, Proto::TYPE_INT32);
        // The descriptor belongs to the pool and lives as long as it does.
        m_descriptor = m_pool.BuildFile(file)->message_type(0);
    }
    std::unique_ptr<google::protobuf::Message> make() {
        // The prototype stays with the factory; the new message belongs to the caller and must be
        // destroyed before this object.
        return std::unique_ptr<google::protobuf::Message>(m_factory.GetPrototype(m_descriptor)->New());
    }

private:
    // The order of the members matters: the factory is declared after the pool and so destroyed
    // before it, while the descriptors it works from still exist.
    google::protobuf::DescriptorPool m_pool;
    google::protobuf::DynamicMessageFactory m_factory;
    const google::protobuf::Descriptor* m_descriptor = nullptr;
};

TEST(ProtoCodecDecoding, SingularFieldsOfHighNumbersAreCheckedPerMessage) {
    // 70: tag 0x230 (b0 04), 71: 0x238 (b8 04), 80: record 0x282 (82 05), 100000: 0xc3500 (80 ea 30).
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    // The record cases show that each message has marks of its own. Field 70 once outside and once
    // inside a record passes, twice inside fails, and a mark set before the record still counts
    // after it. The list, field 71, may repeat although its number is as high.
    const std::vector<Case> cases{
        {"high twice", {0xb0, 0x04, 0x01, 0xb0, 0x04, 0x02}, "Bad data format: Wide.high cannot be set twice."},
        {"far twice", {0x80, 0xea, 0x30, 0x01, 0x08, 0x01, 0x80, 0xea, 0x30, 0x02},
         "Bad data format: Wide.far cannot be set twice."},
        {"high twice in the record", {0xb0, 0x04, 0x01, 0x82, 0x05, 0x06, 0xb0, 0x04, 0x01, 0xb0, 0x04, 0x02},
         "Bad data format: Wide.high cannot be set twice."},
        {"high again after the record", {0xb0, 0x04, 0x01, 0x82, 0x05, 0x03, 0xb0, 0x04, 0x01, 0xb0, 0x04, 0x02},
         "Bad data format: Wide.high cannot be set twice."},
        {"once here and once in the record", {0xb0, 0x04, 0x01, 0x82, 0x05, 0x03, 0xb0, 0x04, 0x02, 0x08, 0x01}, ""},
        {"the list any number of times", {0xb8, 0x04, 0x01, 0xb8, 0x04, 0x02, 0xb8, 0x04, 0x03, 0xb0, 0x04, 0x01}, ""},
        {"a high number cut short", {0xb0, 0x04, 0x01, 0xb0}, "Bad data format: Wide is cut short or malformed."},
    };
    // Declared outside the loop so that it outlives the messages made from it.
    WideMessages wide;
    for (const auto& c : cases) {
        const auto message = wide.make();
        EXPECT_EQ(ProtoCodec::decode(c.bytes, *message).error, c.error) << c.name;
    }
}

// Whether a singular field of the class comes twice at some depth, read with protobuf's own wire
// reader (fields by number, records read again as their class); nothing when the bytes are no
// wire format. A field of another wire type than its own is an unknown field to the parser.
std::optional<bool> repeatsSingular(const google::protobuf::Descriptor& descriptor, const std::string& bytes) {
    // Parses without any schema, so each field keeps its number, wire type and value, in the order
    // it came.
    google::protobuf::UnknownFieldSet fields;
    if (!fields.ParseFromString(bytes)) {
        return std::nullopt;
    }
    // A new set for each call, hence for each record: the same number in two sibling records is no
    // repeat.
    std::set<int> seen;
    for (int i = 0; i < fields.field_count(); ++i) {
        const google::protobuf::UnknownField& field = fields.field(i);
        const google::protobuf::FieldDescriptor* declared = descriptor.FindFieldByNumber(field.number());
        // Numbers the class does not declare may come any number of times.
        if (declared == nullptr) {
            continue;
        }
        using Wire = google::protobuf::internal::WireFormatLite;
        // Gives the unpacked wire type. A packed run of numbers therefore does not match and is
        // passed over below, which changes nothing, as a list may repeat anyway.
        const auto expected = Wire::WireTypeForFieldType(static_cast<Wire::FieldType>(declared->type()));
        const bool own = (field.type() == google::protobuf::UnknownField::TYPE_VARINT &&
                          expected == Wire::WIRETYPE_VARINT) ||
                         (field.type() == google::protobuf::UnknownField::TYPE_FIXED32 &&
                          expected == Wire::WIRETYPE_FIXED32) ||
                         (field.type() == google::protobuf::UnknownField::TYPE_FIXED64 &&
                          expected == Wire::WIRETYPE_FIXED64) ||
                         (field.type() == google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED &&
                          expected == Wire::WIRETYPE_LENGTH_DELIMITED);
        if (!own) {
            continue;
        }
        // insert tells through its second value whether the number was new; the test for a list
        // comes first, so lists are never put into the set.
        if (!declared->is_repeated() && !seen.insert(field.number()).second) {
            return true;
        }
        if (declared->type() == google::protobuf::FieldDescriptor::TYPE_MESSAGE) {
            const auto inner = repeatsSingular(*declared->message_type(), field.length_delimited());
            // Passes on both a repeat and an unreadable record. Only a record that was read and
            // holds no repeat lets the loop go on.
            if (!inner || *inner) {
                return inner;
            }
        }
    }
    return false;
}

TEST(ProtoCodecDecoding, AFieldGivenTwiceIsFoundWhereProtobufsOwnWireReaderFindsIt) {
    protocol::msgOrganism organism;
    organism.set_ndbid(100000);
    organism.set_nlevel(-3);
    for (int part = 0; part < 4; ++part) {
        organism.add_vcomponents(part * 200000);
    }
    *organism.add_vslot() = slot(1, 2, 703);
    *organism.add_vslot() = slot(2, 90, 704);
    protocol::Channel2U_Login login;
    login.set_bret(1);
    login.set_strname("name");
    login.set_nexp(70000);
    protocol::Channel2U_PKRankTen ranks;
    ranks.add_vpkranks()->set_nrank(3);
    ranks.add_vpkranks()->set_nrank(4);
    // Three shapes: a class with numbers, a number list and records, a flat one with tags of one
    // and two bytes, and one that is nothing but a list of records.
    const std::vector<const google::protobuf::Message*> samples{&organism, &login, &ranks};
    // Bytes that make tags, lengths and records of these classes likely.
    static constexpr std::uint8_t kPieces[] = {0x08, 0x10, 0x18, 0x20, 0x48, 0x4a, 0x52, 0x0a, 0x02,
                                               0x80, 0x01, 0x88, 0x01, 0x2a, 0x00, 0xff};
    // The seed is fixed, so a round number printed by a failed check points to the same bytes on
    // the next run.
    std::mt19937 random(59);
    int twice = 0;
    int clean = 0;
    for (int round = 0; round < 100000; ++round) {
        const google::protobuf::Message& sample = *samples[random() % samples.size()];
        // The partial form is used because the samples leave required fields unset.
        std::string bytes = sample.SerializePartialAsString();
        for (int edit = 1 + static_cast<int>(random() % 4); edit > 0; --edit) {
            // Empty bytes can result from earlier edits; the check avoids a remainder by zero and
            // leaves position 0, which is valid for an insertion.
            const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
            switch (random() % 4) {
            case 0:
                bytes.insert(at, 1, static_cast<char>(kPieces[random() % sizeof kPieces]));
                break;
            case 1:
                if (!bytes.empty()) {
                    bytes.erase(at, 1);
                }
                break;
            case 2: {
                // A slice repeated elsewhere, as a field or a record given twice.
                const std::size_t length = 1 + random() % 6;
                // substr stops at the end of the bytes, so the slice may be shorter than the
                // length drawn.
                const std::string slice = bytes.substr(at, length);
                bytes.insert(bytes.empty() ? 0 : random() % bytes.size(), slice);
                break;
            }
            default:
                if (!bytes.empty()) {
                    bytes[at] = static_cast<char>(random());
                }
                break;
            }
        }
        const auto expected = repeatsSingular(*sample.GetDescriptor(), bytes);
        // Where protobuf's reader finds no wire format there is no verdict to compare with.
        if (!expected) {
            continue;
        }
        std::unique_ptr<google::protobuf::Message> message(sample.New());
        const Bytes input(bytes.begin(), bytes.end());
        const std::string error = ProtoCodec::decode(input, *message).error;
        const bool foundTwice = error.find("cannot be set twice") != std::string::npos;
        // A frame read is free of repeats, a repeat named is one; where protobuf's reader takes
        // a tag of more than 32 bits the check refuses the frame as malformed instead.
        if (error.empty()) {
            // The comparison is one-sided on purpose: a frame that reads must hold no repeat, and
            // a named repeat must exist. A frame refused as malformed is counted in neither
            // number.
            ASSERT_FALSE(*expected) << sample.GetDescriptor()->name() << " round " << round;
            ++clean;
        }
        if (foundTwice) {
            ASSERT_TRUE(*expected) << sample.GetDescriptor()->name() << ": " << error << " round " << round;
            ++twice;
        }
    }
    // The mutations reach both verdicts often.
    EXPECT_GT(twice, 500);
    // Without these lower bounds the loop could pass while comparing hardly anything.
    EXPECT_GT(clean, 1000);
}

TEST(ProtoCodecDecoding, RepeatedFieldsMayComeAnyNumberOfTimes) {
    // The records and numbers are interleaved, and the first record is empty; each list still
    // collects its own items in order, so the second slot is the one with index 2.
    const auto organism = decoded<protocol::msgOrganism>({0x52, 0x00, 0x48, 0x02, 0x52, 0x02, 0x08, 0x04, 0x48, 0x04});
    ASSERT_EQ(organism.vslot_size(), 2);
    EXPECT_EQ(organism.vslot(1).nindex(), 2);
    EXPECT_EQ(organism.vcomponents_size(), 2);
}

TEST(ProtoCodecDecoding, AClassOfNumberListsOnlyReadsItsListsAndRefusesMalformedBytes) {
    // The second list arrives in both forms, 3 with its own tag and 4 in a packed run. The first
    // list is split by an item of the second.
    const auto book = decoded<protocol::Channel2U_OrganismBook>({0x08, 0x02, 0x10, 0x06, 0x08, 0x04, 0x12, 0x01, 0x08});
    EXPECT_EQ(std::vector<int>(book.vseeorganism().begin(), book.vseeorganism().end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(std::vector<int>(book.vownorganism().begin(), book.vownorganism().end()), (std::vector<int>{3, 4}));
    // The class has no singular field that could repeat, yet malformed bytes must give the same
    // error as elsewhere: a varint cut short, tag 0, a length of 3 with one byte left, and a group
    // end with no start.
    for (const Bytes& bytes : {Bytes{0x08, 0x80}, Bytes{0x00}, Bytes{0x12, 0x03, 0x08}, Bytes{0x0c}}) {
        protocol::Channel2U_OrganismBook message;
        EXPECT_EQ(ProtoCodec::decode(bytes, message).error,
                  "Bad data format: Channel2U_OrganismBook is cut short or malformed.");
    }
}

TEST(ProtoCodecDecoding, MissingRequiredFieldsReadAsTheirDefaults) {
    // Field 2 is left out between its neighbours and reads as 0. No bytes at all also make a
    // readable message, as the last check shows.
    const auto slotWithoutLevel = decoded<protocol::msgSlot>({0x08, 0x02, 0x18, 0x06});
    EXPECT_EQ(slotWithoutLevel.nindex(), 1);
    EXPECT_EQ(slotWithoutLevel.nlevel(), 0);
    EXPECT_EQ(slotWithoutLevel.ntype(), 3);
    EXPECT_EQ(decoded<protocol::msgVexar>({}).epos(), 0);
}

TEST(ProtoCodecDecoding, UnknownFieldsOfEveryWireTypeAreSkippedAndWrittenAfterTheDeclaredOnes) {
    // Numbers 7 to 11 are not declared by msgFallItem. The group has no length and ends only with
    // its closing tag 0x5c, so skipping it means reading the field inside.
    const Bytes unknown{0x38, 0x05,                                            // 7: varint
                        0x41, 1, 2, 3, 4, 5, 6, 7, 8,                          // 8: fixed64
                        0x4a, 0x02, 0xaa, 0xbb,                                // 9: length-delimited
                        0x55, 1, 2, 3, 4,                                      // 10: fixed32
                        0x5b, 0x08, 0x01, 0x5c};                               // 11: group
    // The unknown fields are put between the declared ones to show that reading goes on after
    // them.
    Bytes bytes{0x08, 0x02};
    bytes.insert(bytes.end(), unknown.begin(), unknown.end());
    bytes.insert(bytes.end(), {0x10, 0x04, 0x18, 0x06});
    const auto item = decoded<protocol::msgFallItem>(bytes);
    EXPECT_EQ(item.nitemid(), 1);
    EXPECT_EQ(item.nnum(), 2);
    EXPECT_EQ(item.nlevel(), 3);
    // On writing, the declared fields come first in number order and the unknown ones follow byte
    // for byte, so the result differs from the input in order only.
    Bytes rewritten{0x08, 0x02, 0x10, 0x04, 0x18, 0x06};
    rewritten.insert(rewritten.end(), unknown.begin(), unknown.end());
    EXPECT_EQ(ProtoCodec::encode(item), rewritten);
}

TEST(ProtoCodecDecoding, MalformedBytesAreAnErrorNamingTheMessage) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    const char* organism = "Bad data format: msgOrganism is cut short or malformed.";
    const char* slotError = "Bad data format: msgSlot is cut short or malformed.";
    // The error names the class being read where the bytes fail. For 52 01 80 the record's length
    // fits, but the tag inside it is cut, so msgSlot is named; for 52 05 08 02 the length itself
    // runs past the end, and msgOrganism is. A varint may have ten bytes at most, and the last
    // case goes on to an eleventh.
    const std::vector<Case> cases{
        {"varint cut short", {0x08, 0x80}, organism},
        {"record longer than the bytes", {0x52, 0x05, 0x08, 0x02}, organism},
        {"tag 0", {0x00}, organism},
        {"wire type 7", {0x0f, 0x00}, organism},
        {"end of a group never opened", {0x0c}, organism},
        {"packed run cut short", {0x4a, 0x04, 0x00}, organism},
        {"fixed32 cut short", {0x55, 0x01}, organism},
        {"nested record cut inside", {0x52, 0x01, 0x80}, slotError},
        {"ten-byte varint too long", {0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}, organism},
    };
    for (const auto& c : cases) {
        protocol::msgOrganism message;
        EXPECT_EQ(ProtoCodec::decode(c.bytes, message).error, c.error) << c.name;
    }
}

TEST(ProtoCodecBody, TheIdComesFirstLittleEndianThenTheMessage) {
    protocol::Channel2U_ServerTime time;
    time.set_nservertime(1000);
    // The id is two bytes, low byte first: 4104 is 0x1008 and goes out as 08 10. With a null
    // message the body is the id alone.
    EXPECT_EQ(ProtoCodec::writeBody(4104, nullptr), (Bytes{0x08, 0x10}));
    EXPECT_EQ(ProtoCodec::writeBody(20486, &time), (Bytes{0x06, 0x50, 0x08, 0xe8, 0x07}));

    const Bytes body{0x06, 0x50, 0x08, 0xe8, 0x07};
    const auto read = ProtoCodec::readBody(body);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 20486);
    // The payload is what follows the id; it is copied into a vector because decoded takes one.
    EXPECT_EQ(decoded<protocol::Channel2U_ServerTime>(Bytes(read->payload.begin(), read->payload.end())).nservertime(),
              1000u);
    // Two bytes are the shortest valid body, with an empty payload; anything shorter cannot hold
    // an id and gives no result.
    EXPECT_TRUE(ProtoCodec::readBody(Bytes{0x08, 0x10})->payload.empty());
    EXPECT_FALSE(ProtoCodec::readBody(Bytes{0x08}));
    EXPECT_FALSE(ProtoCodec::readBody(Bytes{}));
}
