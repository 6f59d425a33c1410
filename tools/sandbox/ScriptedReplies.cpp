#include "sandbox/ScriptedReplies.h"

#include "protocol/ProtoCodec.h"
#include "sandbox/MessageText.h"
#include "sandbox/Placeholders.h"
#include "sandbox/SandboxLog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <fstream>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <iterator>

namespace vexar::sandbox {
namespace {

using google::protobuf::Message;

constexpr const char* SCRIPT_EXTENSION = ".txt";

// Keeps the first error of a text-format parse, with its place.
class FirstError final : public google::protobuf::io::ErrorCollector {
public:
    void AddError(int line, google::protobuf::io::ColumnNumber column, const std::string& message) override {
        if (m_message.empty()) {
            m_line = line;
            m_column = column;
            m_message = message;
        }
    }

    // The place counted in the script: the body begins on bodyLine, just after its "{".
    std::string describe(int bodyLine) const {
        return "line " + std::to_string(bodyLine + m_line) + ", column " + std::to_string(m_column + 1) +
               ": " + m_message;
    }

private:
    int m_line = 0;
    int m_column = 0;
    std::string m_message;
};

std::optional<std::uint16_t> requestIdOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    unsigned value = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), value);
    if (stem.empty() || error != std::errc() || end != stem.data() + stem.size() || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// A body holds nothing but blanks and comments.
bool isBlank(std::string_view body) {
    bool inComment = false;
    for (const char c : body) {
        if (c == '\n') {
            inComment = false;
        } else if (c == '#') {
            inComment = true;
        } else if (!inComment && std::isspace(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> fieldText(const Message& request, std::string_view name) {
    const auto* field = request.GetDescriptor()->FindFieldByName(std::string(name));
    if (field == nullptr || field->is_repeated() ||
        field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
        return std::nullopt;
    }
    std::string text;
    google::protobuf::TextFormat::PrintFieldValueToString(request, field, -1, &text);
    return text;
}

} // namespace

ScriptedReplies::ScriptedReplies(std::string serverName, const std::filesystem::path& folder,
                                 const MessageCatalogue& catalogue, Values values, SandboxLog& log)
    : m_serverName(std::move(serverName)), m_catalogue(catalogue), m_values(std::move(values)), m_log(log) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.path().extension() == SCRIPT_EXTENSION) {
            files.push_back(item.path());
        }
    }
    if (error) {
        m_log.write(m_serverName + ": no reply scripts: cannot read " + folder.string() + ": " +
                    error.message());
        return;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        loadScript(file);
    }
}

ScriptedReplies::~ScriptedReplies() = default;
ScriptedReplies::ScriptedReplies(ScriptedReplies&&) noexcept = default;

void ScriptedReplies::loadScript(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto requestId = requestIdOf(file);
    std::ifstream input(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::string error;
    if (!requestId) {
        error = "a script is named by its request id, as 4097.txt";
    } else if (!input) {
        error = "cannot be read";
    } else if (const auto script = ReplyScript::parse(text, error);
               script && checkScript(*script, requestId, error)) {
        m_scripts.emplace(*requestId, *script);
        return;
    }
    m_log.write(m_serverName + ": left out the reply script " + name + ": " + error);
}

bool ScriptedReplies::checkScript(const ReplyScript& script, std::optional<std::uint16_t> requestId,
                                  std::string& error) const {
    if (!m_catalogue.knows(*requestId)) {
        error = "the catalogue has no message id " + std::to_string(*requestId);
        return false;
    }
    std::string ignored;
    const auto sampleRequest = m_catalogue.newMessage(*requestId, ignored);
    for (const auto& entry : script.entries()) {
        const BuiltReply built = build(entry, sampleRequest.get(), true);
        if (!built.error.empty()) {
            error = built.error;
            return false;
        }
    }
    return true;
}

ScriptedReplies::BuiltReply ScriptedReplies::build(const ReplyScript::Entry& entry, const Message* request,
                                                   bool sampleValues) const {
    BuiltReply built;
    const std::string where =
        "message " + std::to_string(entry.id) + " (line " + std::to_string(entry.line) + ")";
    if (!m_catalogue.knows(entry.id)) {
        built.error = where + ": the catalogue has no message id " + std::to_string(entry.id);
        return built;
    }
    if (m_catalogue.className(entry.id).empty()) {
        if (!isBlank(entry.body)) {
            built.error = where + ": the message has no body, so its braces stay empty";
        }
        return built;
    }
    built.message = m_catalogue.newMessage(entry.id, built.error);
    if (!built.message) {
        built.error = where + ": " + built.error;
        return built;
    }
    const std::string text = Placeholders::expand(
        entry.body, [&](std::string_view name) { return value(name, request, sampleValues); });
    FirstError errors;
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&errors);
    // A required field the script leaves out is written with its default.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(text, built.message.get())) {
        built.error = where + ": " + errors.describe(entry.line);
        built.message.reset();
    }
    return built;
}

std::optional<std::string> ScriptedReplies::value(std::string_view name, const Message* request,
                                                  bool sampleValues) const {
    if (const auto found = m_values.find(name); found != m_values.end()) {
        return found->second;
    }
    if (name == "NOW") {
        return sampleValues ? "0" : std::to_string(std::time(nullptr));
    }
    constexpr std::string_view requestPrefix = "REQUEST.";
    if (name.starts_with(requestPrefix) && request != nullptr) {
        return fieldText(*request, name.substr(requestPrefix.size()));
    }
    return std::nullopt;
}

std::vector<std::uint16_t> ScriptedReplies::scriptedIds() const {
    std::vector<std::uint16_t> ids;
    for (const auto& [id, script] : m_scripts) {
        ids.push_back(id);
    }
    return ids;
}

ScriptedReplies::Answer ScriptedReplies::answer(std::uint16_t requestId,
                                                std::span<const std::uint8_t> payload) const {
    Answer answer;
    std::string ignored;
    auto request = m_catalogue.newMessage(requestId, ignored);
    answer.request = m_catalogue.describe(requestId);
    if (!request) {
        answer.request += " (" + std::to_string(payload.size()) + " bytes)";
    } else if (const auto decoded = ProtoCodec::decode(payload, *request); !decoded.ok()) {
        answer.request += " undecodable: " + decoded.error;
        request.reset();
    } else {
        answer.request += " " + MessageText::oneLine(*request);
    }
    const auto script = m_scripts.find(requestId);
    answer.scripted = script != m_scripts.end();
    if (!answer.scripted) {
        return answer;
    }
    for (const auto& entry : script->second.entries()) {
        BuiltReply built = build(entry, request.get(), false);
        if (!built.error.empty()) {
            answer.problems.push_back(std::move(built.error));
            continue;
        }
        Reply reply{entry.id, {}, {}};
        if (built.message) {
            reply.payload = ProtoCodec::encode(*built.message);
            reply.text = MessageText::oneLine(*built.message);
        }
        answer.replies.push_back(std::move(reply));
    }
    return answer;
}

} // namespace vexar::sandbox
