#include "sandbox/ScriptedReplies.h"

#include "protocol/ProtoCodec.h"
#include "sandbox/MessageText.h"
#include "sandbox/ReplyBody.h"
#include "sandbox/SandboxLog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <iterator>

namespace vexar::sandbox {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr const char* SCRIPT_EXTENSION = ".txt";
constexpr const char* CONNECTION_SCRIPT = "connect.txt";
// How deep into nested records the sample request of a check fills its lists.
constexpr int SAMPLE_DEPTH = 4;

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

// "4097.strname=recruit.txt": the script of request 4097 for the requests whose field strname
// holds "recruit".
struct VariantName {
    std::uint16_t id = 0;
    std::string field;
    std::string value;
};

std::optional<VariantName> variantOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    const std::size_t dot = stem.find('.');
    const std::size_t equals = dot == std::string::npos ? std::string::npos : stem.find('=', dot);
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    const auto id = requestIdOf(stem.substr(0, dot) + SCRIPT_EXTENSION);
    VariantName name{id.value_or(0), stem.substr(dot + 1, equals - dot - 1), stem.substr(equals + 1)};
    if (!id || name.field.empty() || name.value.empty()) {
        return std::nullopt;
    }
    return name;
}

// A field a variant can be chosen by: one number, flag or text.
bool isChoosable(const FieldDescriptor* field) {
    return field != nullptr && !field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
}

// The value of a choosable field as a variant's name writes it: a number in decimal, a flag as 1
// or 0, a text as it stands.
std::string fieldText(const Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return std::to_string(reflection.GetInt32(message, &field));
    case FieldDescriptor::CPPTYPE_INT64:
        return std::to_string(reflection.GetInt64(message, &field));
    case FieldDescriptor::CPPTYPE_UINT32:
        return std::to_string(reflection.GetUInt32(message, &field));
    case FieldDescriptor::CPPTYPE_UINT64:
        return std::to_string(reflection.GetUInt64(message, &field));
    case FieldDescriptor::CPPTYPE_BOOL:
        return reflection.GetBool(message, &field) ? "1" : "0";
    case FieldDescriptor::CPPTYPE_ENUM:
        return std::to_string(reflection.GetEnumValue(message, &field));
    case FieldDescriptor::CPPTYPE_STRING:
        return reflection.GetString(message, &field);
    default:
        return {};
    }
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

std::string placeOf(const ReplyScript::Entry& entry) {
    return "message " + std::to_string(entry.id) + " (line " + std::to_string(entry.line) + ")";
}

constexpr std::string_view TALLY_PREFIX = "TALLY.";

// "sets $TALLY.name[]=$REQUEST.list" spreads the list over the tallies name1, name2, ...
constexpr std::string_view SPREAD_MARK = "[]=";

std::string unreckonedCondition(const ReplyScript::Entry& entry) {
    return placeOf(entry) + ": when " + entry.condition + ": a side comes to no whole number";
}

std::optional<std::int64_t> wholeNumberText(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A filled count, MAX_REPEATS at most; none for a negative one or one that is no whole number.
std::size_t copiesOfCount(const std::string& count) {
    const auto value = wholeNumberText(count);
    return value ? static_cast<std::size_t>(
                       std::clamp<std::int64_t>(*value, 0, static_cast<std::int64_t>(ReplyBody::MAX_REPEATS)))
                 : 0;
}

bool isWholeNumber(const FieldDescriptor* field) {
    if (field == nullptr || field->is_repeated()) {
        return false;
    }
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_UINT64:
        return true;
    default:
        return false;
    }
}

// A whole-number field's value; 0 for a negative one.
std::uint64_t countIn(const Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return static_cast<std::uint64_t>(std::max(reflection.GetInt32(message, &field), 0));
    case FieldDescriptor::CPPTYPE_INT64:
        return static_cast<std::uint64_t>(std::max<std::int64_t>(reflection.GetInt64(message, &field), 0));
    case FieldDescriptor::CPPTYPE_UINT32:
        return reflection.GetUInt32(message, &field);
    default:
        return reflection.GetUInt64(message, &field);
    }
}

void addDefaultElement(Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        reflection.AddInt32(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        reflection.AddInt64(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        reflection.AddUInt32(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        reflection.AddUInt64(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        reflection.AddDouble(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        reflection.AddFloat(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        reflection.AddBool(&message, &field, false);
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        reflection.AddEnum(&message, &field, field.default_value_enum());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        reflection.AddString(&message, &field, "");
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

// One default element in every list of the message and of its records, records `depth` deep,
// so that a script's paths through lists are checked as they will be read.
void addSampleElements(Message& message, int depth) {
    const auto& descriptor = *message.GetDescriptor();
    const auto& reflection = *message.GetReflection();
    for (int i = 0; i < descriptor.field_count() && depth > 0; ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field.is_repeated()) {
                addDefaultElement(message, field);
            }
        } else if (field.is_repeated()) {
            addSampleElements(*reflection.AddMessage(&message, &field), depth - 1);
        } else {
            addSampleElements(*reflection.MutableMessage(&message, &field), depth - 1);
        }
    }
}

} // namespace

ScriptedReplies::ScriptedReplies(std::string serverName, const std::filesystem::path& folder,
                                 const MessageCatalogue& catalogue, Values values, SandboxLog& log,
                                 const ServerTime& time)
    : m_serverName(std::move(serverName)), m_catalogue(catalogue), m_values(std::move(values)), m_log(log),
      m_time(&time) {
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
    if (const auto variant = variantOf(file)) {
        loadVariant(file, variant->id, variant->field, variant->value);
        return;
    }
    const std::string name = file.filename().string();
    const bool connection = name == CONNECTION_SCRIPT;
    const auto requestId = requestIdOf(file);
    std::ifstream input(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::string error;
    if (!requestId && !connection) {
        error = "a script is named by its request id, as 4097.txt, or is the connection's, connect.txt";
    } else if (!input) {
        error = "cannot be read";
    } else if (const auto script = ReplyScript::parse(text, error);
               script && checkScript(*script, requestId, error)) {
        if (connection) {
            m_connectionScript = *script;
        } else {
            m_scripts.emplace(*requestId, *script);
        }
        return;
    }
    m_log.write(m_serverName + ": left out the reply script " + name + ": " + error);
}

void ScriptedReplies::loadVariant(const std::filesystem::path& file, std::uint16_t id, const std::string& field,
                                  const std::string& value) {
    std::ifstream input(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::string error;
    std::string ignored;
    const auto request = m_catalogue.knows(id) ? m_catalogue.newMessage(id, ignored) : nullptr;
    if (!input) {
        error = "cannot be read";
    } else if (request && !isChoosable(request->GetDescriptor()->FindFieldByName(field))) {
        error = "request " + std::to_string(id) + " has no field " + field + " of one number, flag or text";
    } else if (const auto script = ReplyScript::parse(text, error); script && checkScript(*script, id, error)) {
        m_variants[id].push_back({field, value, *script});
        return;
    }
    m_log.write(m_serverName + ": left out the reply script " + file.filename().string() + ": " + error);
}

bool ScriptedReplies::checkScript(const ReplyScript& script, std::optional<std::uint16_t> requestId,
                                  std::string& error) const {
    std::unique_ptr<Message> sampleRequest;
    if (requestId) {
        if (!m_catalogue.knows(*requestId)) {
            error = "the catalogue has no message id " + std::to_string(*requestId);
            return false;
        }
        std::string ignored;
        sampleRequest = m_catalogue.newMessage(*requestId, ignored);
    }
    if (sampleRequest) {
        addSampleElements(*sampleRequest, SAMPLE_DEPTH);
    }
    for (const auto& entry : script.entries()) {
        if (!requestId && entry.keyword != "push") {
            error = placeOf(entry) + ": a connection asks nothing, so its script only pushes";
            return false;
        }
        Placeholders::Tallies sampleTallies;
        const BuiltReply built = build(entry, sampleRequest.get(), true, sampleTallies);
        if (!built.error.empty()) {
            error = built.error;
            return false;
        }
        if (!checkCount(entry, sampleRequest.get(), error)) {
            return false;
        }
        if (!conditionHolds(entry, sampleRequest.get(), true, sampleTallies)) {
            error = unreckonedCondition(entry);
            return false;
        }
        std::vector<std::string> problems;
        if (!makeChanges(entry, sampleRequest.get(), true, sampleTallies, problems)) {
            error = problems.front();
            return false;
        }
    }
    return true;
}

bool ScriptedReplies::checkCount(const ReplyScript::Entry& entry, const Message* request,
                                 std::string& error) const {
    if (entry.timesField.empty()) {
        return true;
    }
    if (entry.timesField.starts_with(TALLY_PREFIX)) {
        Placeholders::Tallies sampleTallies;
        const std::string count = ReplyBody::fillText(
            "$" + entry.timesField, request, [this](std::string_view name) { return value(name, true); },
            &sampleTallies);
        if (!wholeNumberText(count)) {
            error = placeOf(entry) + ": times $" + entry.timesField + ": its key names no whole number";
            return false;
        }
        return true;
    }
    const std::string place = placeOf(entry) + ": times $REQUEST." + entry.timesField + ": ";
    if (request == nullptr) {
        error = place + "there is no request to count from";
        return false;
    }
    if (!isWholeNumber(request->GetDescriptor()->FindFieldByName(entry.timesField))) {
        error = place + "the request has no whole-number field " + entry.timesField;
        return false;
    }
    return true;
}

std::optional<bool> ScriptedReplies::conditionHolds(const ReplyScript::Entry& entry, const Message* request,
                                                    bool sampleValues, Placeholders::Tallies& tallies) const {
    if (entry.condition.empty()) {
        return true;
    }
    const auto reckon = [&](std::string_view side) {
        return wholeNumberText(ReplyBody::fillText(
            side, request, [&](std::string_view name) { return value(name, sampleValues); }, &tallies));
    };
    const std::size_t at = entry.condition.find(">=");
    const auto left = reckon(std::string_view(entry.condition).substr(0, at));
    const auto right = reckon(std::string_view(entry.condition).substr(at + 2));
    if (!left || !right) {
        return std::nullopt;
    }
    return *left >= *right;
}

bool ScriptedReplies::spreadChange(const std::string& change, const Message* request, bool sampleValues,
                                   Placeholders::Tallies& tallies) const {
    const std::size_t mark = change.find(SPREAD_MARK);
    const std::string name = change.substr(TALLY_PREFIX.size() + 1, mark - TALLY_PREFIX.size() - 1);
    std::string list = ReplyBody::fillText(change.substr(mark + SPREAD_MARK.size()), request,
                                           [&](std::string_view named) { return value(named, sampleValues); }, &tallies);
    if (list.size() >= 2 && list.front() == '[' && list.back() == ']') {
        list = list.substr(1, list.size() - 2);
    }
    std::vector<std::int64_t> values;
    for (std::size_t from = 0; from < list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        std::string element = list.substr(from, comma - from);
        element.erase(0, std::min(element.find_first_not_of(' '), element.size()));
        const auto number = wholeNumberText(element);
        if (!number) {
            return false;
        }
        values.push_back(*number);
        from = comma + 1;
    }
    for (std::size_t index = 0; index < values.size(); ++index) {
        tallies[name + std::to_string(index + 1)] = values[index];
    }
    return true;
}

bool ScriptedReplies::makeChanges(const ReplyScript::Entry& entry, const Message* request, bool sampleValues,
                                  Placeholders::Tallies& tallies, std::vector<std::string>& problems) const {
    for (const auto& change : entry.sets) {
        if (change.find(SPREAD_MARK) != std::string::npos) {
            if (!spreadChange(change, request, sampleValues, tallies)) {
                problems.push_back(placeOf(entry) + ": sets " + change + ": the list has an element that is no whole number");
                return false;
            }
            continue;
        }
        const std::string filled = ReplyBody::fillText(
            change, request, [&](std::string_view name) { return value(name, sampleValues); }, &tallies);
        // A change that was made stands for the tally's new value alone.
        if (!wholeNumberText(filled)) {
            problems.push_back(placeOf(entry) + ": sets " + change + ": the change comes to no whole number");
            return false;
        }
    }
    return true;
}

ScriptedReplies::BuiltReply ScriptedReplies::build(const ReplyScript::Entry& entry, const Message* request,
                                                   bool sampleValues, Placeholders::Tallies& tallies) const {
    BuiltReply built;
    const std::string where = placeOf(entry);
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
    auto filled = ReplyBody::fill(entry.body, *built.message->GetDescriptor(), request,
                                  [&](std::string_view name) { return value(name, sampleValues); }, &tallies);
    for (auto& note : filled.notes) {
        built.notes.push_back(where + ": " + std::move(note));
    }
    FirstError errors;
    google::protobuf::TextFormat::Parser parser;
    parser.RecordErrorsTo(&errors);
    // A required field the script leaves out is written with its default.
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(filled.text, built.message.get())) {
        built.error = where + ": " + errors.describe(entry.line);
        built.message.reset();
    }
    return built;
}

std::optional<std::string> ScriptedReplies::value(std::string_view name, bool sampleValues) const {
    if (const auto found = m_values.find(name); found != m_values.end()) {
        return found->second;
    }
    return sampleValues ? ServerTime::sampleValue(name) : m_time->value(name);
}

std::vector<std::uint16_t> ScriptedReplies::scriptedIds() const {
    std::vector<std::uint16_t> ids;
    for (const auto& [id, script] : m_scripts) {
        ids.push_back(id);
    }
    for (const auto& [id, variants] : m_variants) {
        if (!m_scripts.contains(id)) {
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

ScriptedReplies::Answer ScriptedReplies::connected() const {
    Placeholders::Tallies tallies;
    return connected(tallies);
}

ScriptedReplies::Answer ScriptedReplies::answer(std::uint16_t requestId,
                                                std::span<const std::uint8_t> payload) const {
    Placeholders::Tallies tallies;
    return answer(requestId, payload, tallies);
}

ScriptedReplies::Answer ScriptedReplies::send(const TimedPush& push) const {
    Placeholders::Tallies tallies;
    return send(push, tallies);
}

ScriptedReplies::Answer ScriptedReplies::connected(Placeholders::Tallies& tallies) const {
    return m_connectionScript ? run(*m_connectionScript, "connection", nullptr, tallies) : Answer{};
}

ScriptedReplies::Answer ScriptedReplies::answer(std::uint16_t requestId, std::span<const std::uint8_t> payload,
                                                Placeholders::Tallies& tallies) const {
    std::string ignored;
    std::shared_ptr<Message> request = m_catalogue.newMessage(requestId, ignored);
    std::string described = m_catalogue.describe(requestId);
    if (!request) {
        described += " (" + std::to_string(payload.size()) + " bytes)";
    } else if (const auto decoded = ProtoCodec::decode(payload, *request); !decoded.ok()) {
        described += " undecodable: " + decoded.error;
        request.reset();
    } else {
        described += " " + MessageText::oneLine(*request);
    }
    std::string source = std::to_string(requestId);
    const ReplyScript* script = request ? variantFor(requestId, *request, source) : nullptr;
    if (script == nullptr) {
        const auto found = m_scripts.find(requestId);
        script = found == m_scripts.end() ? nullptr : &found->second;
    }
    Answer answer = script == nullptr ? Answer{} : run(*script, source, request, tallies);
    answer.request = std::move(described);
    answer.scripted = script != nullptr;
    return answer;
}

const ReplyScript* ScriptedReplies::variantFor(std::uint16_t requestId, const Message& request,
                                               std::string& source) const {
    const auto variants = m_variants.find(requestId);
    if (variants == m_variants.end()) {
        return nullptr;
    }
    for (const Variant& variant : variants->second) {
        const FieldDescriptor* field = request.GetDescriptor()->FindFieldByName(variant.field);
        if (field != nullptr && fieldText(request, *field) == variant.value) {
            source += "." + variant.field + "=" + variant.value;
            return &variant.script;
        }
    }
    return nullptr;
}

ScriptedReplies::Answer ScriptedReplies::send(const TimedPush& push, Placeholders::Tallies& tallies) const {
    Answer answer;
    addReplies(push.entry, push.request.get(), tallies, answer);
    return answer;
}

ScriptedReplies::Answer ScriptedReplies::run(const ReplyScript& script, const std::string& source,
                                             const std::shared_ptr<const Message>& request,
                                             Placeholders::Tallies& tallies) const {
    Answer answer;
    for (std::size_t index = 0; index < script.entries().size(); ++index) {
        const auto& entry = script.entries()[index];
        if (entry.timed()) {
            answer.timed.push_back({source + "#" + std::to_string(index), entry, request});
        } else {
            addReplies(entry, request.get(), tallies, answer);
        }
    }
    return answer;
}

void ScriptedReplies::addReplies(const ReplyScript::Entry& entry, const Message* request,
                                 Placeholders::Tallies& tallies, Answer& answer) const {
    const auto holds = conditionHolds(entry, request, false, tallies);
    if (!holds) {
        answer.problems.push_back(unreckonedCondition(entry));
        return;
    }
    if (!*holds) {
        return;
    }
    const std::size_t copies = copiesOf(entry, request, tallies, answer);
    makeChanges(entry, request, false, tallies, answer.problems);
    if (copies == 0) {
        return;
    }
    BuiltReply built = build(entry, request, false, tallies);
    answer.notes.insert(answer.notes.end(), built.notes.begin(), built.notes.end());
    if (!built.error.empty()) {
        answer.problems.push_back(std::move(built.error));
        return;
    }
    Reply reply{entry.id, {}, {}};
    if (built.message) {
        reply.payload = ProtoCodec::encode(*built.message);
        reply.text = MessageText::oneLine(*built.message);
    }
    answer.replies.insert(answer.replies.end(), copies, reply);
}

std::size_t ScriptedReplies::copiesOf(const ReplyScript::Entry& entry, const Message* request,
                                      Placeholders::Tallies& tallies, Answer& answer) const {
    if (entry.timesField.empty()) {
        return 1;
    }
    if (entry.timesField.starts_with(TALLY_PREFIX)) {
        const std::string count = ReplyBody::fillText(
            "$" + entry.timesField, request, [this](std::string_view name) { return value(name, false); }, &tallies);
        return copiesOfCount(count);
    }
    const std::string place = placeOf(entry) + ": times $REQUEST." + entry.timesField;
    if (request == nullptr) {
        answer.problems.push_back(place + ": the request could not be read");
        return 0;
    }
    const std::uint64_t asked =
        countIn(*request, *request->GetDescriptor()->FindFieldByName(entry.timesField));
    if (asked > ReplyBody::MAX_REPEATS) {
        answer.notes.push_back(place + " asks for " + std::to_string(asked) + " copies; " +
                               std::to_string(ReplyBody::MAX_REPEATS) + " go out");
        return ReplyBody::MAX_REPEATS;
    }
    return static_cast<std::size_t>(asked);
}

} // namespace vexar::sandbox
