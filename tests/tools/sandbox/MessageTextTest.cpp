// Messages in the sandbox's log: one line, their credentials masked.
#include "sandbox/MessageText.h"

#include "DescriptorFields.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace {

using google::protobuf::FieldDescriptorProto;
using sandboxtest::addField;

// A login message with credentials in its own texts and in its records, as the protocol's
// login messages carry them.
class MessageTextTest : public testing::Test {
protected:
    // The same kinds of text stand at the top level, in a list of records and in a single record,
    // so that masking has to reach into both forms of nesting. The role message is shared by
    // vroles and trole, which name it by its full name.
    MessageTextTest() {
        google::protobuf::FileDescriptorProto file;
        file.set_name("credentials.proto");
        file.set_package("credentials");
        auto& role = *file.add_message_type();
        role.set_name("msgRole");
        addField(role, "strname", 1, FieldDescriptorProto::TYPE_STRING, FieldDescriptorProto::LABEL_OPTIONAL);
        addField(role, "strpwd", 2, FieldDescriptorProto::TYPE_STRING, FieldDescriptorProto::LABEL_OPTIONAL);
        auto& login = *file.add_message_type();
        login.set_name("U2LS_Sample");
        addField(login, "strname", 1, FieldDescriptorProto::TYPE_STRING,
                 FieldDescriptorProto::LABEL_OPTIONAL);
        addField(login, "strtoken", 2, FieldDescriptorProto::TYPE_STRING,
                 FieldDescriptorProto::LABEL_OPTIONAL);
        addField(login, "vparams", 3, FieldDescriptorProto::TYPE_STRING,
                 FieldDescriptorProto::LABEL_REPEATED);
        addField(login, "nver", 4, FieldDescriptorProto::TYPE_SINT32, FieldDescriptorProto::LABEL_OPTIONAL);
        addField(login, "vroles", 5, FieldDescriptorProto::TYPE_MESSAGE, FieldDescriptorProto::LABEL_REPEATED,
                 ".credentials.msgRole");
        addField(login, "trole", 6, FieldDescriptorProto::TYPE_MESSAGE, FieldDescriptorProto::LABEL_OPTIONAL,
                 ".credentials.msgRole");
        // The message is made from the descriptor the pool built, not from the local description,
        // which is gone when the constructor ends.
        const auto* built = pool.BuildFile(file);
        message.reset(factory.GetPrototype(built->FindMessageTypeByName("U2LS_Sample"))->New());
    }

    // Members are destroyed in reverse order: first the message, then the factory that made it,
    // then the pool that holds its descriptor. Another order would leave the message with a dead
    // type.
    google::protobuf::DescriptorPool pool;
    google::protobuf::DynamicMessageFactory factory{&pool};
    std::unique_ptr<google::protobuf::Message> message;
};

TEST_F(MessageTextTest, ShowsAMessageInOneLineWithItsCredentialsMasked) {
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "strname: \"Ann\" strtoken: \"t0k\" vparams: \"session\" vparams: \"signature\" nver: 3 "
        "vroles { strname: \"Commander\" strpwd: \"e10adc\" } trole { strpwd: \"x\" }",
        message.get()));

    // Each masked value becomes "***" whatever its length, and each element of vparams is masked
    // separately, so their number still shows. Names and the version number stay readable.
    EXPECT_EQ(vexar::sandbox::MessageText::oneLine(*message),
              "{ strname: \"Ann\" strtoken: \"***\" vparams: \"***\" vparams: \"***\" nver: 3 "
              "vroles { strname: \"Commander\" strpwd: \"***\" } trole { strpwd: \"***\" } }");
    // The masking must happen on a copy or in the output, because the message still has to carry
    // its real values after it was logged.
    EXPECT_EQ(message->ShortDebugString().find("***"), std::string::npos)
        << "the message itself is left as it is";
}

TEST_F(MessageTextTest, AMessageWithNothingSetIsEmptyBraces) {
    // With no fields there are no inner spaces, unlike the "{ ... }" of a filled message.
    EXPECT_EQ(vexar::sandbox::MessageText::oneLine(*message), "{}");
}

} // namespace
