#include "sandbox/ReplyMaker.h"

#include "sandbox/ReplyBody.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

namespace vexar::sandbox {
namespace {

using google::protobuf::Message;

// "sets $TALLY.name[]=$REQUEST.list" spreads the list over the tallies name1, name2, ...
constexpr std::string_view SPREAD_MARK = "[]=";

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

} // namespace

ReplyMaker::ReplyMaker(const MessageCatalogue& catalogue, Values values, const ServerTime& time)
    : m_catalogue(&catalogue), m_values(std::move(values)), m_time(&time) {}

std::string ReplyMaker::placeOf(const ReplyScript::Entry& entry) {
    return "message " + std::to_string(entry.id) + " (line " + std::to_string(entry.line) + ")";
}

std::string ReplyMaker::unreckonedCondition(const ReplyScript::Entry& entry) {
    return placeOf(entry) + ": when " + entry.condition + ": a side comes to no whole number";
}

std::optional<std::int64_t> ReplyMaker::wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ReplyMaker::tallyCount(const ReplyScript::Entry& entry, const Message* request, Reading reading,
                                   Placeholders::Tallies& tallies) const {
    return fill("$" + entry.timesField, request, reading, tallies);
}

std::optional<bool> ReplyMaker::conditionHolds(const ReplyScript::Entry& entry, const Message* request,
                                               Reading reading, Placeholders::Tallies& tallies) const {
    if (entry.condition.empty()) {
        return true;
    }
    const std::size_t at = entry.condition.find(">=");
    const auto left = wholeNumber(fill(std::string_view(entry.condition).substr(0, at), request, reading, tallies));
    const auto right = wholeNumber(fill(std::string_view(entry.condition).substr(at + 2), request, reading, tallies));
    if (!left || !right) {
        return std::nullopt;
    }
    return *left >= *right;
}

bool ReplyMaker::spreadChange(const std::string& change, const Message* request, Reading reading,
                              Placeholders::Tallies& tallies) const {
    const std::size_t mark = change.find(SPREAD_MARK);
    const std::string name = change.substr(TALLY_PREFIX.size() + 1, mark - TALLY_PREFIX.size() - 1);
    std::string list = fill(change.substr(mark + SPREAD_MARK.size()), request, reading, tallies);
    if (list.size() >= 2 && list.front() == '[' && list.back() == ']') {
        list = list.substr(1, list.size() - 2);
    }
    std::vector<std::int64_t> values;
    for (std::size_t from = 0; from < list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        std::string element = list.substr(from, comma - from);
        element.erase(0, std::min(element.find_first_not_of(' '), element.size()));
        const auto number = wholeNumber(element);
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

bool ReplyMaker::makeChanges(const ReplyScript::Entry& entry, const Message* request, Reading reading,
                             Placeholders::Tallies& tallies, std::vector<std::string>& problems) const {
    for (const auto& change : entry.sets) {
        if (change.find(SPREAD_MARK) != std::string::npos) {
            if (!spreadChange(change, request, reading, tallies)) {
                problems.push_back(placeOf(entry) + ": sets " + change + ": the list has an element that is no whole number");
                return false;
            }
            continue;
        }
        // A change that was made stands for the tally's new value alone.
        if (!wholeNumber(fill(change, request, reading, tallies))) {
            problems.push_back(placeOf(entry) + ": sets " + change + ": the change comes to no whole number");
            return false;
        }
    }
    return true;
}

ReplyMaker::BuiltReply ReplyMaker::build(const ReplyScript::Entry& entry, const Message* request, Reading reading,
                                         Placeholders::Tallies& tallies) const {
    BuiltReply built;
    const std::string where = placeOf(entry);
    if (!m_catalogue->knows(entry.id)) {
        built.error = where + ": the catalogue has no message id " + std::to_string(entry.id);
        return built;
    }
    if (m_catalogue->className(entry.id).empty()) {
        if (!isBlank(entry.body)) {
            built.error = where + ": the message has no body, so its braces stay empty";
        }
        return built;
    }
    built.message = m_catalogue->newMessage(entry.id, built.error);
    if (!built.message) {
        built.error = where + ": " + built.error;
        return built;
    }
    auto filled = ReplyBody::fill(entry.body, *built.message->GetDescriptor(), request,
                                  [&](std::string_view name) { return value(name, reading); }, &tallies);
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

std::string ReplyMaker::fill(std::string_view text, const Message* request, Reading reading,
                             Placeholders::Tallies& tallies) const {
    return ReplyBody::fillText(
        text, request, [&](std::string_view name) { return value(name, reading); }, &tallies);
}

std::optional<std::string> ReplyMaker::value(std::string_view name, Reading reading) const {
    if (const auto found = m_values.find(name); found != m_values.end()) {
        return found->second;
    }
    return reading == Reading::Sample ? ServerTime::sampleValue(name) : m_time->value(name);
}

} // namespace vexar::sandbox
