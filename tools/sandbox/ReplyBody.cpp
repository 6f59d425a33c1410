#include "sandbox/ReplyBody.h"

#include <algorithm>
#include <cctype>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <map>
#include <optional>

namespace vexar::sandbox {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr std::string_view REQUEST_PREFIX = "REQUEST.";
constexpr std::size_t NONE = std::string_view::npos;

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool isRecord(const FieldDescriptor* field) {
    return field != nullptr && field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

// From the quote at `at`: the position after its closing quote, or the end of its line.
std::size_t afterQuoted(std::string_view text, std::size_t at) {
    const char quote = text[at++];
    while (at < text.size() && text[at] != quote && text[at] != '\n') {
        at += text[at] == '\\' ? 2 : 1;
    }
    return std::min(at + 1, text.size());
}

std::size_t afterComment(std::string_view text, std::size_t at) {
    const std::size_t end = text.find('\n', at);
    return end == NONE ? text.size() : end;
}

std::size_t afterSpace(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (text[at] == '#') {
            at = afterComment(text, at);
        } else if (std::isspace(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
        } else {
            break;
        }
    }
    return at;
}

// The closing brace of the opening brace at `open`, passing nested braces, quoted texts and
// comments; NONE when the text ends first.
std::size_t closingBrace(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = afterQuoted(text, at);
            continue;
        }
        if (c == '#') {
            at = afterComment(text, at);
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return at;
        }
        ++at;
    }
    return NONE;
}

// Plain text, or a record written "name {" or "name: {", its inside and its closing brace.
struct Piece {
    std::string_view text;
    // Empty for plain text.
    std::string_view name;
    // "name {", up to and with the opening brace.
    std::string_view head;
    std::string_view inner;
};

// From a word, or a placeholder, at `at`: the position after it.
std::size_t afterWord(std::string_view text, std::size_t at) {
    const bool placeholder = text[at++] == '$';
    while (at < text.size() && (isWordCharacter(text[at]) || (placeholder && text[at] == '.'))) {
        ++at;
    }
    return at;
}

// The record whose field's name runs from `from` to `end`, when "{" or ": {" follows the name.
std::optional<Piece> recordNamed(std::string_view text, std::size_t from, std::size_t end) {
    std::size_t open = afterSpace(text, end);
    if (open < text.size() && text[open] == ':') {
        open = afterSpace(text, open + 1);
    }
    const std::size_t close = open < text.size() && text[open] == '{' ? closingBrace(text, open) : NONE;
    if (close == NONE) {
        return std::nullopt;
    }
    return Piece{text.substr(from, close + 1 - from), text.substr(from, end - from),
                 text.substr(from, open + 1 - from), text.substr(open + 1, close - open - 1)};
}

// A body cut into plain text and the records at its top level. Quoted texts, comments,
// placeholders and the records of lists ("[{ ... }]") are plain text.
std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = afterQuoted(text, at);
        } else if (c == '#') {
            at = afterComment(text, at);
        } else if (c == '{') {
            const std::size_t close = closingBrace(text, at);
            at = close == NONE ? text.size() : close + 1;
        } else if (c != '$' && !isWordCharacter(c)) {
            ++at;
        } else {
            const std::size_t from = at;
            at = afterWord(text, at);
            const auto record = isWordStart(c) ? recordNamed(text, from, at) : std::nullopt;
            if (record) {
                if (from > plainFrom) {
                    pieces.push_back({text.substr(plainFrom, from - plainFrom), {}, {}, {}});
                }
                pieces.push_back(*record);
                at = plainFrom = from + record->text.size();
            }
        }
    }
    if (plainFrom < text.size()) {
        pieces.push_back({text.substr(plainFrom), {}, {}, {}});
    }
    return pieces;
}

// The field of a record piece in the class `record` is read as; null for plain text, or when
// either is unknown.
const FieldDescriptor* fieldOf(const Piece& piece, const Descriptor* record) {
    return piece.name.empty() || record == nullptr ? nullptr
                                                   : record->FindFieldByName(std::string(piece.name));
}

// The text on one line: comments left out, line breaks as blanks.
std::string oneLine(std::string_view text) {
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            const std::size_t end = afterQuoted(text, at);
            line.append(text.substr(at, end - at));
            at = end;
        } else if (c == '#') {
            at = afterComment(text, at);
        } else {
            line.push_back(c == '\n' ? ' ' : c);
            ++at;
        }
    }
    return line;
}

std::vector<std::string> placeholderNames(std::string_view text) {
    std::vector<std::string> names;
    Placeholders::expand(text, [&names](std::string_view name) {
        names.emplace_back(name);
        return std::nullopt;
    });
    return names;
}

std::string printed(const Message& message, const FieldDescriptor& field, int index) {
    std::string text;
    google::protobuf::TextFormat::PrintFieldValueToString(message, &field, index, &text);
    return text;
}

// Fills one body. A repeated field of the request is "bound" to an element while a copy of a
// record is written for that element; its path then stands for that element alone.
class Filler {
public:
    Filler(const Message* request, const Placeholders::Lookup& values, Placeholders::Tallies* tallies,
           std::vector<std::string>& notes)
        : m_request(request), m_values(values), m_tallies(tallies), m_notes(notes) {}

    // `record` is the class the text is read as; null when its field is unknown.
    std::string fill(std::string_view text, const Descriptor* record) {
        std::string filled;
        for (const Piece& piece : piecesOf(text)) {
            const FieldDescriptor* field = fieldOf(piece, record);
            if (!isRecord(field)) {
                filled += plain(piece.text);
            } else if (field->is_repeated()) {
                filled += copies(piece, *field->message_type());
            } else {
                filled += copy(piece, *field->message_type());
            }
        }
        return filled;
    }

private:
    // Comments are passed over, so that a tally named in one is not changed.
    std::string plain(std::string_view text) const {
        const Placeholders::Lookup lookup = [this](std::string_view name) -> std::optional<std::string> {
            if (name.starts_with(REQUEST_PREFIX)) {
                return requestValue(name.substr(REQUEST_PREFIX.size()));
            }
            return m_values(name);
        };
        std::string filled;
        std::size_t from = 0;
        for (std::size_t at = 0; at < text.size();) {
            if (text[at] == '"' || text[at] == '\'') {
                at = afterQuoted(text, at);
            } else if (text[at] == '#') {
                filled += Placeholders::expand(text.substr(from, at - from), lookup, m_tallies);
                from = at;
                at = afterComment(text, at);
                filled.append(text.substr(from, at - from));
                from = at;
            } else {
                ++at;
            }
        }
        return filled + Placeholders::expand(text.substr(from), lookup, m_tallies);
    }

    std::string copy(const Piece& piece, const Descriptor& record) {
        return std::string(piece.head) + fill(piece.inner, &record) + "}";
    }

    // A record of a repeated field of the reply: once per element of the request's lists it names.
    std::string copies(const Piece& piece, const Descriptor& record) {
        std::vector<std::string> lists;
        collectLists(piece.inner, &record, lists);
        if (lists.empty()) {
            return copy(piece, record);
        }
        const std::size_t count = copyCount(piece, lists);
        std::string filled;
        for (std::size_t element = 0; element < count; ++element) {
            for (const auto& list : lists) {
                m_bound[list] = element;
            }
            filled += element == 0 ? copy(piece, record) : " " + oneLine(copy(piece, record));
        }
        for (const auto& list : lists) {
            m_bound.erase(list);
        }
        if (count == 0) {
            filled.append(static_cast<std::size_t>(std::count(piece.text.begin(), piece.text.end(), '\n')),
                          '\n');
        }
        return filled;
    }

    // As many as the shortest of the lists has, MAX_REPEATS at most.
    std::size_t copyCount(const Piece& piece, const std::vector<std::string>& lists) {
        std::size_t count = NONE;
        for (const auto& list : lists) {
            count = std::min(count, elementCount(list));
        }
        if (count <= ReplyBody::MAX_REPEATS) {
            return count;
        }
        m_notes.push_back(std::string(piece.name) + " is written for " +
                          std::to_string(ReplyBody::MAX_REPEATS) + " of the " + std::to_string(count) +
                          " elements of $REQUEST." + lists.front());
        return ReplyBody::MAX_REPEATS;
    }

    // The unbound lists of the request that the text names, outside its own repeated records
    // (which are copied for their own lists).
    void collectLists(std::string_view text, const Descriptor* record,
                      std::vector<std::string>& lists) const {
        for (const Piece& piece : piecesOf(text)) {
            const FieldDescriptor* field = fieldOf(piece, record);
            if (isRecord(field)) {
                if (!field->is_repeated()) {
                    collectLists(piece.inner, field->message_type(), lists);
                }
                continue;
            }
            for (const auto& name : placeholderNames(piece.text)) {
                const auto list = name.starts_with(REQUEST_PREFIX)
                                      ? firstUnboundList(std::string_view(name).substr(REQUEST_PREFIX.size()))
                                      : std::nullopt;
                if (list && std::find(lists.begin(), lists.end(), *list) == lists.end()) {
                    lists.push_back(*list);
                }
            }
        }
    }

    // The path up to the first repeated field on it that is not bound.
    std::optional<std::string> firstUnboundList(std::string_view path) const {
        const Descriptor* type = m_request != nullptr ? m_request->GetDescriptor() : nullptr;
        for (std::size_t from = 0; type != nullptr;) {
            const std::size_t dot = path.find('.', from);
            const FieldDescriptor* field = type->FindFieldByName(std::string(path.substr(from, dot - from)));
            if (field == nullptr) {
                return std::nullopt;
            }
            if (field->is_repeated() && !m_bound.contains(path.substr(0, dot))) {
                return std::string(path.substr(0, dot));
            }
            type = dot == NONE ? nullptr : field->message_type();
            from = dot + 1;
        }
        return std::nullopt;
    }

    // The number of elements of a list that firstUnboundList gave.
    std::size_t elementCount(std::string_view list) const {
        const Message* message = m_request;
        for (std::size_t from = 0;;) {
            const std::size_t dot = list.find('.', from);
            const FieldDescriptor* field =
                message->GetDescriptor()->FindFieldByName(std::string(list.substr(from, dot - from)));
            const auto& reflection = *message->GetReflection();
            if (dot == NONE) {
                return static_cast<std::size_t>(reflection.FieldSize(*message, field));
            }
            message = field->is_repeated()
                          ? &reflection.GetRepeatedMessage(
                                *message, field, static_cast<int>(m_bound.find(list.substr(0, dot))->second))
                          : &reflection.GetMessage(*message, field);
            from = dot + 1;
        }
    }

    // The value at the path, or "[a, b]" for the values of an unbound list on it.
    std::optional<std::string> requestValue(std::string_view path) const {
        std::vector<std::string> values;
        bool list = false;
        if (m_request == nullptr || !collectValues(*m_request, path, 0, values, list) ||
            (!list && values.empty())) {
            return std::nullopt;
        }
        if (!list) {
            return values.front();
        }
        std::string text = "[";
        for (const auto& value : values) {
            text += (text.size() > 1 ? ", " : "") + value;
        }
        return text + "]";
    }

    // The values the path names below the message, from its name that begins at `from`; false
    // when it names no field, or ends on a record.
    bool collectValues(const Message& message, std::string_view path, std::size_t from,
                       std::vector<std::string>& values, bool& list) const {
        const std::size_t dot = path.find('.', from);
        const FieldDescriptor* field =
            message.GetDescriptor()->FindFieldByName(std::string(path.substr(from, dot - from)));
        const bool last = dot == NONE;
        if (field == nullptr || last == isRecord(field)) {
            return false;
        }
        const auto& reflection = *message.GetReflection();
        if (!field->is_repeated()) {
            if (last) {
                values.push_back(printed(message, *field, -1));
                return true;
            }
            return collectValues(reflection.GetMessage(message, field), path, dot + 1, values, list);
        }
        const int size = reflection.FieldSize(message, field);
        const auto bound = m_bound.find(path.substr(0, dot));
        list = list || bound == m_bound.end();
        const int first = bound == m_bound.end() ? 0 : static_cast<int>(bound->second);
        const int end = bound == m_bound.end() ? size : std::min(first + 1, size);
        for (int element = first; element < end; ++element) {
            if (last) {
                values.push_back(printed(message, *field, element));
            } else if (!collectValues(reflection.GetRepeatedMessage(message, field, element), path, dot + 1,
                                      values, list)) {
                return false;
            }
        }
        return true;
    }

    const Message* m_request;
    const Placeholders::Lookup& m_values;
    Placeholders::Tallies* m_tallies;
    std::vector<std::string>& m_notes;
    std::map<std::string, std::size_t, std::less<>> m_bound;
};

} // namespace

ReplyBody::Filled ReplyBody::fill(std::string_view body, const Descriptor& reply, const Message* request,
                                  const Placeholders::Lookup& values, Placeholders::Tallies* tallies) {
    Filled filled;
    Filler filler(request, values, tallies, filled.notes);
    filled.text = filler.fill(body, &reply);
    return filled;
}

std::string ReplyBody::fillText(std::string_view text, const Message* request, const Placeholders::Lookup& values,
                                Placeholders::Tallies* tallies) {
    std::vector<std::string> notes;
    Filler filler(request, values, tallies, notes);
    return filler.fill(text, nullptr);
}

} // namespace vexar::sandbox
