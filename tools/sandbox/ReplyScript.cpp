/*
 * Cuts a script's text into entries in one forward pass and gives up at the first mistake. parse
 * drives a Reader that never steps back: it takes the keyword and the id, lets readTimingAndCount
 * use up the words before the brace, then copies the body without interpreting it. The helpers
 * share that reader, the entry being filled and the error string, and each leaves the reader just
 * behind what it consumed, so the order of the calls is the grammar. A helper that fails has
 * already written its reason, and its callers only pass the failure up.
 */
#include "sandbox/ReplyScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vexar::sandbox {
namespace {

// Walks the script's text, counting lines.
class Reader {
public:
    // Only a view is kept, so the text must outlive the reader and the views it hands out; what an
    // entry keeps is copied into strings.
    explicit Reader(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    int line() const { return m_line; }
    std::size_t position() const { return m_at; }
    std::string_view text(std::size_t from, std::size_t to) const { return m_text.substr(from, to - from); }

    // Passes blanks and comments.
    void skipSpace() {
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (c == '#') {
                skipComment();
            } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                advance();
            } else {
                return;
            }
        }
    }

    // Empty when the reader stands on anything but a letter or digit. "4611{" gives "4611", while
    // "reply4611" is a single word and so no keyword.
    std::string_view word() {
        const std::size_t from = m_at;
        while (!atEnd() && std::isalnum(static_cast<unsigned char>(m_text[m_at])) != 0) {
            advance();
        }
        return text(from, m_at);
    }

    // Up to the next blank, brace or comment: an entry's timing or count.
    std::string_view token() {
        // May come back empty, as when "{" follows "times" directly; the readers of timings,
        // counts, changes and conditions each refuse an empty token.
        const std::size_t from = m_at;
        while (!atEnd() && m_text[m_at] != '{' && m_text[m_at] != '#' &&
               std::isspace(static_cast<unsigned char>(m_text[m_at])) == 0) {
            advance();
        }
        return text(from, m_at);
    }

    bool next(char expected) const { return !atEnd() && m_text[m_at] == expected; }

    bool take(char expected) {
        if (atEnd() || m_text[m_at] != expected) {
            return false;
        }
        advance();
        return true;
    }

    // After an opening brace: up to its closing brace, passing nested braces, quoted texts and
    // comments. False when the text ends first.
    bool skipToClosingBrace() {
        // Starts at 1 for the brace the caller has taken. In "a { b } }" the depth goes 1, 2, 1,
        // 0, and the reader stays on the last brace, so its position is also the body's end.
        int depth = 1;
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (c == '"' || c == '\'') {
                skipQuoted(c);
                // skipQuoted has already moved on, so c is out of date and the next character must
                // be read before anything is counted.
                continue;
            }
            if (c == '#') {
                skipComment();
                continue;
            }
            if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                return true;
            }
            advance();
        }
        return false;
    }

private:
    void advance() {
        // Every step forward goes through here, which keeps m_line true. The callers check for the
        // end of the text first.
        if (m_text[m_at++] == '\n') {
            ++m_line;
        }
    }

    void skipComment() {
        // Stops on the newline, not behind it; the caller's loop passes it like any other
        // character.
        while (!atEnd() && m_text[m_at] != '\n') {
            advance();
        }
    }

    void skipQuoted(char quote) {
        advance();
        // A line's end closes a quote too, so a stray apostrophe cannot hide the braces of the
        // lines below it.
        while (!atEnd() && m_text[m_at] != quote && m_text[m_at] != '\n') {
            // The character after a backslash is passed unseen: \" does not close the text, and a
            // backslash before a newline carries the quote on to the next line.
            if (m_text[m_at] == '\\' && m_at + 1 < m_text.size()) {
                advance();
            }
            advance();
        }
        if (!atEnd() && m_text[m_at] == quote) {
            advance();
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
};

std::optional<std::uint16_t> messageId(std::string_view digits) {
    // Read into a wider type than the id's, so that 65536 is seen and refused instead of wrapping
    // to 0.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// Always false, so that a caller can give the reason and fail in one statement; failure does the
// same for functions that return an optional.
bool refuse(std::string& error, int line, const std::string& reason) {
    error = "line " + std::to_string(line) + ": " + reason;
    return false;
}

std::nullopt_t failure(std::string& error, int line, const std::string& reason) {
    refuse(error, line, reason);
    return std::nullopt;
}

// "500ms" or "5s", in milliseconds.
std::optional<std::int64_t> duration(std::string_view text) {
    // 32 bits are enough and keep the seconds in range: even 4294967295 s times 1000 fits easily
    // in 64 bits.
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Whatever is left after the digits must be exactly a unit: "1.5s" leaves ".5s" and a bare "5"
    // leaves nothing, and both are refused. On a failed read, end still points into the text, so
    // the cut is valid before the check.
    const std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
    if (end == text.data() || error != std::errc()) {
        return std::nullopt;
    }
    if (unit == "ms") {
        return value;
    }
    if (unit == "s") {
        return std::int64_t{value} * 1000;
    }
    return std::nullopt;
}

// "$REQUEST.ncount": the field's name; "$TALLY.name": "TALLY.name".
std::optional<std::string> countName(std::string_view text) {
    constexpr std::string_view requestPrefix = "$REQUEST.";
    constexpr std::string_view tallyPrefix = "$TALLY.";
    const bool tally = text.starts_with(tallyPrefix);
    const std::size_t prefix = tally ? tallyPrefix.size() : requestPrefix.size();
    // A prefix with no name after it is turned away here, since all_of below holds for an empty
    // name.
    if ((!tally && !text.starts_with(requestPrefix)) || text.size() == prefix) {
        return std::nullopt;
    }
    const std::string_view name = text.substr(prefix);
    // A tally may be keyed by a field of the request: "$TALLY.unwon@REQUEST.nbattleid".
    const bool plain = std::all_of(name.begin(), name.end(), [tally](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || (tally && (c == '@' || c == '.'));
    });
    if (!plain) {
        return std::nullopt;
    }
    // The dot keeps the two kinds apart: a request field with a dot in it was refused above, so
    // none can pass for "TALLY.points".
    return tally ? "TALLY." + std::string(name) : std::string(name);
}

std::string ofMessage(const ReplyScript::Entry& entry) {
    return " of message " + std::to_string(entry.id);
}

// Tells by the entry's fields, which works because the readers never store an empty count or
// condition, and "after 0s" still sets its optional. "sets" is absent because it may be repeated.
bool givenBefore(const ReplyScript::Entry& entry, std::string_view word) {
    return (word == "times" && !entry.timesField.empty()) || (word == "after" && entry.afterMs) ||
           (word == "every" && entry.everyMs) || (word == "when" && !entry.condition.empty());
}

// "times $REQUEST.field" or "times $TALLY.name", after its "times".
bool readCount(Reader& reader, ReplyScript::Entry& entry, int line, std::string& error) {
    const auto field = countName(reader.token());
    if (!field) {
        return refuse(error, line, "expected $REQUEST.field after times (or $TALLY.name)" + ofMessage(entry));
    }
    entry.timesField = *field;
    return true;
}

// "sets $TALLY.name=EXPR", after its "sets"; the change itself is read when the entry goes out.
bool readChange(Reader& reader, ReplyScript::Entry& entry, int line, std::string& error) {
    // The change is one token and so holds no blank: "$TALLY.name = 5" ends at the name and is
    // refused for want of its "=".
    const std::string_view change = reader.token();
    if (!change.starts_with("$TALLY.") || change.find('=') == std::string_view::npos) {
        return refuse(error, line, "expected a change such as $TALLY.name=1 after sets" + ofMessage(entry));
    }
    entry.sets.emplace_back(change);
    return true;
}

// "after 5s" or "every 60s" of a push, after its first word.
bool readTiming(Reader& reader, ReplyScript::Entry& entry, const std::string& word, int line,
                std::string& error) {
    // A reply is refused before its time is even read; the keyword is known because parse fills it
    // in first.
    if (entry.keyword != "push") {
        return refuse(error, line, "\"" + word + "\" is for a push: a reply goes out with the answer");
    }
    const auto ms = duration(reader.token());
    if (!ms) {
        return refuse(error, line, "\"" + word + "\" takes a time such as 5s or 500ms" + ofMessage(entry));
    }
    // Only a period of zero is refused, as it would be due again at once; "after 0ms" is allowed.
    if (word == "every" && *ms == 0) {
        return refuse(error, line, "a push cannot repeat every 0ms" + ofMessage(entry));
    }
    (word == "after" ? entry.afterMs : entry.everyMs) = *ms;
    return true;
}

// "when EXPR>=EXPR", after its "when"; the two sides are reckoned when the entry goes out.
bool readCondition(Reader& reader, ReplyScript::Entry& entry, int line, std::string& error) {
    const std::string_view condition = reader.token();
    // Exactly one ">=" with something on both sides. In "$TALLY.points>=2000" it is found at 13,
    // and 13 + 2 is short of the length 19; "a>=b>=c" fails on the second one.
    const std::size_t at = condition.find(">=");
    if (at == 0 || at == std::string_view::npos || at + 2 == condition.size() ||
        condition.find(">=", at + 1) != std::string_view::npos) {
        return refuse(error, line, "expected a comparison such as $TALLY.name>=10 after when" + ofMessage(entry));
    }
    entry.condition = std::string(condition);
    return true;
}

// What stands between an entry's id and its body; false, with the reason, for anything else.
bool readTimingAndCount(Reader& reader, ReplyScript::Entry& entry, std::string& error) {
    // Ends on "{" or at the end of the text, and returns true for both; parse tells them apart
    // when it takes the brace.
    for (reader.skipSpace(); !reader.atEnd() && !reader.next('{'); reader.skipSpace()) {
        // Noted before the word is read, so a mistake is reported on the word's own line even when
        // its value stands on a later one.
        const int line = reader.line();
        const std::string word(reader.token());
        if (word != "times" && word != "after" && word != "every" && word != "sets" && word != "when") {
            return refuse(error, line, "expected \"{\" and the body of message " + std::to_string(entry.id));
        }
        // Must come before the value is read, because reading it fills the very field this looks
        // at.
        if (givenBefore(entry, word)) {
            return refuse(error, line, "\"" + word + "\" is given twice" + ofMessage(entry));
        }
        reader.skipSpace();
        if (word == "sets") {
            if (!readChange(reader, entry, line, error)) {
                return false;
            }
        } else if (word == "when") {
            if (!readCondition(reader, entry, line, error)) {
                return false;
            }
        } else if (!(word == "times" ? readCount(reader, entry, line, error)
                                     : readTiming(reader, entry, word, line, error))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ReplyScript> ReplyScript::parse(std::string_view text, std::string& error) {
    ReplyScript script;
    Reader reader(text);
    // A text with nothing but blanks and comments gives a script without entries, which is no
    // error.
    for (reader.skipSpace(); !reader.atEnd(); reader.skipSpace()) {
        Entry entry;
        entry.keyword = std::string(reader.word());
        if (entry.keyword != "reply" && entry.keyword != "push") {
            return failure(error, reader.line(), "expected \"reply\" or \"push\"");
        }
        reader.skipSpace();
        const auto id = messageId(reader.word());
        if (!id) {
            return failure(error, reader.line(),
                           "expected a message id from 0 to 65535 after " + entry.keyword);
        }
        entry.id = *id;
        if (!readTimingAndCount(reader, entry, error)) {
            return std::nullopt;
        }
        // Noted while the reader is still on the brace, so a body that starts with a newline is
        // counted from the brace's line.
        entry.line = reader.line();
        // Fails only when the text has run out, as readTimingAndCount stops nowhere else.
        if (!reader.take('{')) {
            return failure(error, reader.line(),
                           "expected \"{\" and the body of message " + std::to_string(*id));
        }
        const std::size_t bodyStart = reader.position();
        if (!reader.skipToClosingBrace()) {
            // Names the line of the opening brace; the reader itself has by now run to the end of
            // the text.
            return failure(error, entry.line,
                           "the body of message " + std::to_string(*id) + " has no closing \"}\"");
        }
        entry.body = std::string(reader.text(bodyStart, reader.position()));
        // Cannot fail, as skipToClosingBrace has left the reader on this brace. Left in place, it
        // would be read as the next entry's keyword.
        reader.take('}');
        script.m_entries.push_back(std::move(entry));
    }
    return script;
}

} // namespace vexar::sandbox
