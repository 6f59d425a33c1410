// Reply bodies filled from their request: single values, lists echoed, and records of repeated
// fields written once per element of the request's lists.
#include "sandbox/ReplyBody.h"

#include "DescriptorFields.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace {

using google::protobuf::FieldDescriptorProto;
using google::protobuf::Message;
using vexar::sandbox::ReplyBody;

// Builds a small protobuf schema at run time, so the tests of ReplyBody::fill need no generated
// classes. Each test writes a request as text format, fills a body from it and looks at the
// resulting text, mostly by parsing that text as a TroopAnswer and printing it again. The fixture
// holds the pool, the factory and the two descriptors that these steps share. Besides the values,
// the tests check that line breaks survive the filling and that a list which is too long leaves a
// note.
constexpr auto REPEATED = FieldDescriptorProto::LABEL_REPEATED;
constexpr auto OPTIONAL = FieldDescriptorProto::LABEL_OPTIONAL;
constexpr auto NUMBER = FieldDescriptorProto::TYPE_SINT32;
constexpr auto TEXT = FieldDescriptorProto::TYPE_STRING;
constexpr auto RECORD = FieldDescriptorProto::TYPE_MESSAGE;

// The next field of the message, numbered in order.
void addNextField(google::protobuf::DescriptorProto& message, const char* name,
                  FieldDescriptorProto::Label label, FieldDescriptorProto::Type type,
                  const char* typeName = nullptr) {
    // The number is one more than the fields already there: the first gets 1, the next 2. Fields
    // can therefore be inserted in the fixture without renumbering, but their order decides the
    // order in which answerOf prints them.
    sandboxtest::addField(message, name, message.field_size() + 1, type, label, typeName);
}

// A troop request with a list of ids and a list of units (each with its own list of parts),
// and an answer with lists of numbers and of slots (each with its own list of pieces).
class ReplyBodyTest : public testing::Test {
protected:
    ReplyBodyTest() {
        google::protobuf::FileDescriptorProto file;
        file.set_name("troop.proto");
        file.set_package("troop");
        auto& unit = *file.add_message_type();
        unit.set_name("Unit");
        addNextField(unit, "nid", OPTIONAL, NUMBER);
        addNextField(unit, "npos", OPTIONAL, NUMBER);
        addNextField(unit, "vparts", REPEATED, NUMBER);
        auto& request = *file.add_message_type();
        request.set_name("Troop");
        addNextField(request, "ntroopid", OPTIONAL, NUMBER);
        addNextField(request, "vvexarid", REPEATED, NUMBER);
        // The leading dot makes the type name fully qualified, so it is looked up from the root
        // and not relative to the message.
        addNextField(request, "vunits", REPEATED, RECORD, ".troop.Unit");
        addNextField(request, "strname", OPTIONAL, TEXT);
        auto& piece = *file.add_message_type();
        piece.set_name("Piece");
        addNextField(piece, "n", OPTIONAL, NUMBER);
        auto& slot = *file.add_message_type();
        slot.set_name("Slot");
        addNextField(slot, "nid", OPTIONAL, NUMBER);
        addNextField(slot, "npos", OPTIONAL, NUMBER);
        addNextField(slot, "vparts", REPEATED, NUMBER);
        addNextField(slot, "vpieces", REPEATED, RECORD, ".troop.Piece");
        addNextField(slot, "strlabel", OPTIONAL, TEXT);
        auto& info = *file.add_message_type();
        info.set_name("Info");
        addNextField(info, "vids", REPEATED, NUMBER);
        auto& answer = *file.add_message_type();
        answer.set_name("TroopAnswer");
        addNextField(answer, "nret", OPTIONAL, NUMBER);
        addNextField(answer, "vvexarid", REPEATED, NUMBER);
        addNextField(answer, "vslots", REPEATED, RECORD, ".troop.Slot");
        addNextField(answer, "tinfo", OPTIONAL, RECORD, ".troop.Info");
        // The pool owns the built descriptors, so the two pointers kept below stay valid as long
        // as the fixture's pool does.
        const auto* built = pool.BuildFile(file);
        requestType = built->FindMessageTypeByName("Troop");
        answerType = built->FindMessageTypeByName("TroopAnswer");
    }

    std::unique_ptr<Message> request(const std::string& text) const {
        // A message made by a dynamic factory must not outlive it. The factory is a member of the
        // fixture, and the messages are locals of the tests.
        std::unique_ptr<Message> made(factory.GetPrototype(requestType)->New());
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, made.get())) << text;
        return made;
    }

    ReplyBody::Filled fill(const std::string& body, const Message* from) const {
        // NOW is the one name this lookup knows. For others it answers nullopt, which is how
        // "$UNKNOWN" comes to stand unchanged in a later test.
        return ReplyBody::fill(body, *answerType, from,
                               [](std::string_view name) -> std::optional<std::string> {
                                   return name == "NOW" ? std::optional<std::string>("100") : std::nullopt;
                               });
    }

    // The filled body read as the answer, in one line; "unreadable" when it does not parse.
    std::string answerOf(const std::string& filled) const {
        std::unique_ptr<Message> made(factory.GetPrototype(answerType)->New());
        // Fields print in the order of their numbers, not in the order of the body, so a body that
        // ends with "nret: 1" still prints it first. A text that does not parse is returned with
        // its content, so that the failed comparison shows it.
        return google::protobuf::TextFormat::ParseFromString(filled, made.get()) ? made->ShortDebugString()
                                                                                 : "unreadable: " + filled;
    }

    google::protobuf::DescriptorPool pool;
    // Declared after the pool, so it is destroyed before the descriptors it works from. It is
    // mutable because GetPrototype is not const, while the helpers that call it are.
    mutable google::protobuf::DynamicMessageFactory factory{&pool};
    const google::protobuf::Descriptor* requestType = nullptr;
    const google::protobuf::Descriptor* answerType = nullptr;
};

TEST_F(ReplyBodyTest, FillsSingleValuesListsAndACopyOfARecordPerElement) {
    // The name holds braces and a "#" inside quotes, which must not be taken for the structure of
    // a body. The second unit has no parts, which exercises an empty inner list.
    const auto troop = request("ntroopid: 3 vvexarid: [7, 9, 10] strname: \"a { # }\" "
                               "vunits { nid: 11 npos: 1 vparts: [5, 6] } vunits { nid: 12 npos: 2 }");
    // A list in a plain repeated field becomes one field per element, and in a repeated record one
    // record per element. With three ids beside two units, two slots are written and the id 10 is
    // dropped. Inside a copy, a list nested in the unit means that unit's own: slot 11 gets the
    // parts 5 and 6, slot 12 gets none. Single values such as strname are the same in each copy,
    // and "tinfo", which is not repeated, is never copied, so its list goes into vids.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"nret: $REQUEST.ntroopid", "nret: 3"},
        {"nret: $NOW", "nret: 100"},
        {"vvexarid: $REQUEST.vvexarid", "vvexarid: 7 vvexarid: 9 vvexarid: 10"},
        {"vvexarid: $REQUEST.vunits.nid", "vvexarid: 11 vvexarid: 12"},
        {"vvexarid: $REQUEST.vunits.vparts", "vvexarid: 5 vvexarid: 6"},
        {"vslots { nid: $REQUEST.vvexarid }", "vslots { nid: 7 } vslots { nid: 9 } vslots { nid: 10 }"},
        {"vslots: { nid: $REQUEST.vunits.nid npos: $REQUEST.vunits.npos }",
         "vslots { nid: 11 npos: 1 } vslots { nid: 12 npos: 2 }"},
        // Side by side, as many as the shortest list.
        {"vslots { nid: $REQUEST.vvexarid npos: $REQUEST.vunits.npos vparts: $REQUEST.vunits.vparts }",
         "vslots { nid: 7 npos: 1 vparts: 5 vparts: 6 } vslots { nid: 9 npos: 2 }"},
        {"vslots { nid: $REQUEST.vunits.nid vpieces { n: $REQUEST.vunits.vparts } }",
         "vslots { nid: 11 vpieces { n: 5 } vpieces { n: 6 } } vslots { nid: 12 }"},
        {"tinfo { vids: $REQUEST.vvexarid }", "tinfo { vids: 7 vids: 9 vids: 10 }"},
        {"vslots { nid: $REQUEST.ntroopid strlabel: $REQUEST.strname }",
         "vslots { nid: 3 strlabel: \"a { # }\" }"},
        {"vslots {\n  nid: $REQUEST.vunits.nid  # { the unit\n  strlabel: $REQUEST.strname\n}\nnret: 1",
         "nret: 1 vslots { nid: 11 strlabel: \"a { # }\" } vslots { nid: 12 strlabel: \"a { # }\" }"},
        {"vslots: [{ nid: $REQUEST.ntroopid }, { nid: 4 }]", "vslots { nid: 3 } vslots { nid: 4 }"},
    };
    for (const auto& [body, expected] : cases) {
        const auto filled = fill(body, troop.get());
        EXPECT_EQ(answerOf(filled.text), expected) << body;
        // Stopping at the shortest list is normal and leaves no note, unlike reaching MAX_REPEATS.
        EXPECT_TRUE(filled.notes.empty()) << body;
    }
}

TEST_F(ReplyBodyTest, AnEmptyListOfTheRequestWritesNothingAndKeepsTheLines) {
    const auto empty = request("ntroopid: 3");
    const std::string body = "vvexarid: $REQUEST.vvexarid\nvslots {\n  nid: $REQUEST.vunits.nid\n}\nnret: 1";
    const auto filled = fill(body, empty.get());

    EXPECT_EQ(answerOf(filled.text), "nret: 1");
    // The body has four line breaks, and all four remain although the field and the record are
    // gone. What follows them thus keeps its line.
    EXPECT_EQ(std::count(filled.text.begin(), filled.text.end(), '\n'), 4) << filled.text;
}

TEST_F(ReplyBodyTest, CopiesStayOnTheLineOfTheRecordsClosingBrace) {
    const auto troop = request("vvexarid: [7, 9, 10]");
    // The body has three line breaks, and three copies written as they stand would add more. The
    // comment after the id matters too: copied onto a shared line, it would swallow the rest of
    // that line, and the slots would not parse as they do below.
    const auto filled = fill("vslots {\n  nid: $REQUEST.vvexarid # the id\n}\nnret: oops", troop.get());

    // "nret" stays on line 4, where the parser reports what is wrong with it.
    const auto lines = std::count(filled.text.begin(), filled.text.end(), '\n');
    EXPECT_EQ(lines, 3) << filled.text;
    EXPECT_EQ(filled.text.substr(filled.text.rfind('\n') + 1), "nret: oops");
    // The last line is cut off first, since "oops" is no number and would make the whole text
    // unreadable.
    EXPECT_EQ(answerOf(filled.text.substr(0, filled.text.rfind('\n'))),
              "vslots { nid: 7 } vslots { nid: 9 } vslots { nid: 10 }");
}

TEST_F(ReplyBodyTest, NamesThatAreNoValueOfTheRequestStandAsTheyAre) {
    const auto troop = request("ntroopid: 3 vunits { nid: 11 }");
    // In turn: an unknown field, a list of records instead of values, a step below a plain number,
    // an unknown field of a record, and a name the lookup does not know.
    for (const char* name : {"$REQUEST.nowhere", "$REQUEST.vunits", "$REQUEST.ntroopid.nid",
                             "$REQUEST.vunits.nowhere", "$UNKNOWN"}) {
        EXPECT_EQ(fill(std::string("nret: ") + name, troop.get()).text, std::string("nret: ") + name);
    }
    // Without a request even the name of an existing field stays as written.
    EXPECT_EQ(fill("nret: $REQUEST.ntroopid", nullptr).text, "nret: $REQUEST.ntroopid");
}

TEST_F(ReplyBodyTest, ARecordIsCopiedAtMostMaxRepeatsTimesWithANote) {
    std::string ids;
    for (int id = 0; id < 150; ++id) {
        // Text format accepts a repeated field given once per element, so this builds a list of
        // 150 ids, from 0 to 149.
        ids += "vvexarid: " + std::to_string(id) + " ";
    }
    const auto troop = request(ids);
    const auto filled = fill("vslots { nid: $REQUEST.vvexarid }", troop.get());

    std::unique_ptr<Message> made(factory.GetPrototype(answerType)->New());
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(filled.text, made.get()));
    EXPECT_EQ(made->GetReflection()->FieldSize(*made, answerType->FindFieldByName("vslots")),
              static_cast<int>(ReplyBody::MAX_REPEATS));
    // The note names the record, the number written, the length of the list and the list itself,
    // so a shortened reply can be traced to its cause.
    EXPECT_EQ(filled.notes,
              std::vector<std::string>{"vslots is written for 100 of the 150 elements of $REQUEST.vvexarid"});
}

} // namespace
