// What the reply scripts read of a request by reflection: the field a variant is chosen by and
// its value as a script's name writes it, counts taken from whole-number fields, and the sample
// request whose lists hold one element, records a few deep.
#include "sandbox/MessageFields.h"

#include "DescriptorFields.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::FieldDescriptorProto;
using google::protobuf::Message;
using vexar::sandbox::MessageFields;

constexpr auto REPEATED = FieldDescriptorProto::LABEL_REPEATED;
constexpr auto OPTIONAL = FieldDescriptorProto::LABEL_OPTIONAL;

// A probe of every kind of field, with a list of units and a record two records deep.
class MessageFieldsTest : public testing::Test {
protected:
    // Describes the probe in a file descriptor and lets the pool build it. Type names such as
    // ".probe.Deep" start with a dot because they are fully qualified, so they must agree with the
    // package and message names set here.
    MessageFieldsTest() {
        google::protobuf::FileDescriptorProto file;
        file.set_name("probe.proto");
        file.set_package("probe");
        auto& colour = *file.add_enum_type();
        colour.set_name("Colour");
        // RED is the first value and has number 0, which makes it the default. BLUE skips to 2, so
        // that a value's number cannot be mistaken for its position.
        for (const auto& [name, number] : {std::pair{"RED", 0}, std::pair{"BLUE", 2}}) {
            auto& value = *colour.add_value();
            value.set_name(name);
            value.set_number(number);
        }
        auto& deep = *file.add_message_type();
        deep.set_name("Deep");
        add(deep, "vnums", REPEATED, FieldDescriptorProto::TYPE_INT32);
        auto& info = *file.add_message_type();
        info.set_name("Info");
        add(info, "vids", REPEATED, FieldDescriptorProto::TYPE_INT32);
        add(info, "tdeep", OPTIONAL, FieldDescriptorProto::TYPE_MESSAGE, ".probe.Deep");
        auto& unit = *file.add_message_type();
        unit.set_name("Unit");
        add(unit, "vparts", REPEATED, FieldDescriptorProto::TYPE_SINT32);
        auto& probe = *file.add_message_type();
        probe.set_name("Probe");
        add(probe, "nsigned", OPTIONAL, FieldDescriptorProto::TYPE_SINT32);
        add(probe, "nlong", OPTIONAL, FieldDescriptorProto::TYPE_INT64);
        add(probe, "nunsigned", OPTIONAL, FieldDescriptorProto::TYPE_UINT32);
        add(probe, "nhuge", OPTIONAL, FieldDescriptorProto::TYPE_UINT64);
        add(probe, "bflag", OPTIONAL, FieldDescriptorProto::TYPE_BOOL);
        add(probe, "ecolour", OPTIONAL, FieldDescriptorProto::TYPE_ENUM, ".probe.Colour");
        add(probe, "strname", OPTIONAL, FieldDescriptorProto::TYPE_STRING);
        add(probe, "dratio", OPTIONAL, FieldDescriptorProto::TYPE_DOUBLE);
        add(probe, "vids", REPEATED, FieldDescriptorProto::TYPE_INT32);
        add(probe, "vtexts", REPEATED, FieldDescriptorProto::TYPE_STRING);
        add(probe, "vcolours", REPEATED, FieldDescriptorProto::TYPE_ENUM, ".probe.Colour");
        add(probe, "vunits", REPEATED, FieldDescriptorProto::TYPE_MESSAGE, ".probe.Unit");
        add(probe, "tinfo", OPTIONAL, FieldDescriptorProto::TYPE_MESSAGE, ".probe.Info");
        // The descriptor belongs to the pool, so the type pointer is good for as long as the
        // fixture lives.
        type = pool.BuildFile(file)->FindMessageTypeByName("Probe");
    }

    static void add(google::protobuf::DescriptorProto& message, const char* name, FieldDescriptorProto::Label label,
                    FieldDescriptorProto::Type kind, const char* typeName = nullptr) {
        // Numbers the fields 1, 2, 3 in the order they are added: the count is read before the new
        // field joins it, so the first gets 0 + 1.
        sandboxtest::addField(message, name, message.field_size() + 1, kind, label, typeName);
    }

    // Makes a probe from protobuf text; an empty text leaves every field unset. The message
    // depends on the factory and must be gone before the fixture is.
    std::unique_ptr<Message> probe(const std::string& text = "") const {
        std::unique_ptr<Message> made(factory.GetPrototype(type)->New());
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, made.get())) << text;
        return made;
    }

    // Gives null for a name the probe does not have, which the "nothere" case passes on
    // deliberately.
    const google::protobuf::FieldDescriptor* field(const std::string& name) const { return type->FindFieldByName(name); }

    // The order of the members matters: the factory works on the pool's descriptors, so the pool
    // is declared first and destroyed last. The factory is mutable because GetPrototype is not
    // const, while probe() is.
    google::protobuf::DescriptorPool pool;
    mutable google::protobuf::DynamicMessageFactory factory{&pool};
    const google::protobuf::Descriptor* type = nullptr;
};

TEST_F(MessageFieldsTest, AVariantIsChosenByOneNumberFlagOrTextAndACountByOneWholeNumber) {
    struct Case {
        std::string field;
        bool choosable;
        bool whole;
    };
    // Whole numbers are the integer types only. A flag, an enum, a text and a fraction can choose
    // a variant but give no count; lists, records and a null field do neither.
    const std::vector<Case> cases{
        {"nsigned", true, true},   {"nlong", true, true},    {"nunsigned", true, true}, {"nhuge", true, true},
        {"bflag", true, false},    {"ecolour", true, false}, {"strname", true, false},  {"dratio", true, false},
        {"vids", false, false},    {"vtexts", false, false}, {"vunits", false, false},  {"tinfo", false, false},
        {"nothere", false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MessageFields::isChoosable(field(each.field)), each.choosable) << each.field;
        EXPECT_EQ(MessageFields::isWholeNumber(field(each.field)), each.whole) << each.field;
    }
}

TEST_F(MessageFieldsTest, WritesAFieldsValueAsAVariantsNameDoes) {
    const auto message = probe("nsigned: -7 nlong: -9000000000 nunsigned: 4000000000 nhuge: 18000000000000000000 "
                               "bflag: true ecolour: BLUE strname: \"recruit\" dratio: 0.5");
    // A flag is written as 1 or 0, an enum by its number, and a text without quotes. nhuge is
    // beyond the signed 64-bit range, so it would come out wrong if read as signed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"nsigned", "-7"},         {"nlong", "-9000000000"}, {"nunsigned", "4000000000"},
        {"nhuge", "18000000000000000000"}, {"bflag", "1"},   {"ecolour", "2"},
        {"strname", "recruit"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(MessageFields::textOf(*message, *field(name)), text) << name;
    }
    // An unset flag reads as its default and is written "0", not as an empty text.
    EXPECT_EQ(MessageFields::textOf(*probe(), *field("bflag")), "0");
}

TEST_F(MessageFieldsTest, CountsNegativeNumbersAsNoneAndLargeOnesWhole) {
    const auto message = probe("nsigned: -7 nlong: -9000000000 nunsigned: 4000000000 nhuge: 18000000000000000000");
    // A negative number becomes 0. Converted straight to unsigned, -7 would turn into an enormous
    // count.
    EXPECT_EQ(MessageFields::countIn(*message, *field("nsigned")), 0u);
    EXPECT_EQ(MessageFields::countIn(*message, *field("nlong")), 0u);
    EXPECT_EQ(MessageFields::countIn(*message, *field("nunsigned")), 4000000000u);
    EXPECT_EQ(MessageFields::countIn(*message, *field("nhuge")), 18000000000000000000u);
    EXPECT_EQ(MessageFields::countIn(*probe("nsigned: 12"), *field("nsigned")), 12u);
}

TEST_F(MessageFieldsTest, ASampleRequestHoldsOneElementInEveryListAsDeepAsAsked) {
    auto sample = probe();
    // Only lists and records are added; single plain fields such as nsigned stay unset. With no
    // depth given, the filling gets at least as far as vnums, inside tdeep inside tinfo.
    MessageFields::addSampleElements(*sample);
    EXPECT_EQ(sample->ShortDebugString(),
              "vids: 0 vtexts: \"\" vcolours: RED vunits { vparts: 0 } tinfo { vids: 0 tdeep { vnums: 0 } }");

    auto shallow = probe();
    // At depth 1 the probe's own lists and records are added, but the records stay empty.
    MessageFields::addSampleElements(*shallow, 1);
    EXPECT_EQ(shallow->ShortDebugString(), "vids: 0 vtexts: \"\" vcolours: RED vunits { } tinfo { }");
}

} // namespace
