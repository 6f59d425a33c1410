// The compiled messages against the protocol's description: every message of every .proto file
// must be described there, with the same fields.
#include "support/ProtocolDescription.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

using google::protobuf::FieldDescriptor;

nlohmann::json loadDescription() {
    const auto path = testsupport::protocolDescriptionPath();
    if (path.empty()) {
        ADD_FAILURE() << "messages.json not found; set VEXAR_PROTOCOL_JSON";
        return {};
    }
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

std::vector<std::string> protoFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path("src") / "protocol")) {
        if (entry.path().extension() == ".proto") {
            names.push_back("protocol/" + entry.path().filename().string());
        }
    }
    return names;
}

std::string typeOf(const FieldDescriptor& field) {
    return field.type() == FieldDescriptor::TYPE_MESSAGE ? field.message_type()->name() : field.type_name();
}

std::string labelOf(const FieldDescriptor& field) {
    if (field.is_required()) {
        return "required";
    }
    return field.is_repeated() ? "repeated" : "optional";
}

} // namespace

TEST(ProtocolDescriptors, EveryCompiledMessageMatchesItsDescription) {
    const auto description = loadDescription();
    ASSERT_TRUE(description.contains("messages"));
    const auto& messages = description["messages"];
    const auto files = protoFileNames();
    ASSERT_FALSE(files.empty()) << "run from the repository's root";

    std::set<std::string> checked;
    for (const auto& fileName : files) {
        const auto* file = google::protobuf::DescriptorPool::generated_pool()->FindFileByName(fileName);
        ASSERT_NE(file, nullptr) << fileName << " is not linked into the tests";
        EXPECT_EQ(file->package(), "protocol") << fileName;
        EXPECT_EQ(file->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2) << fileName;
        for (int m = 0; m < file->message_type_count(); ++m) {
            const auto& message = *file->message_type(m);
            checked.insert(message.name());
            ASSERT_TRUE(messages.contains(message.name())) << message.name() << " is not described";
            const auto& fields = messages[message.name()]["fields"];
            EXPECT_EQ(static_cast<std::size_t>(message.field_count()), fields.size()) << message.name();
            for (const auto& described : fields) {
                const std::string where = message.name() + "." + described["name"].get<std::string>();
                const auto* field = message.FindFieldByNumber(described["number"].get<int>());
                ASSERT_NE(field, nullptr) << where << " is missing";
                EXPECT_EQ(field->name(), described["name"].get<std::string>()) << where;
                EXPECT_EQ(typeOf(*field), described["type"].get<std::string>()) << where;
                EXPECT_EQ(labelOf(*field), described["label"].get<std::string>()) << where;
                EXPECT_FALSE(field->is_packed()) << where << ": repeated numbers are written unpacked";
            }
        }
    }
    for (const char* shared : {"msgOrganism", "msgSlot", "msgVexar", "msgFallItem", "msgHonorShopInfo",
                               "Channel2U_ServerTime"}) {
        EXPECT_TRUE(checked.contains(shared)) << shared;
    }
}
