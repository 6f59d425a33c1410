#include "sandbox/ReplyScript.h"

#include <cctype>
#include <charconv>

namespace vexar::sandbox {
namespace {

// Walks the script's text, counting lines.
class Reader {
public:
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

    std::string_view word() {
        const std::size_t from = m_at;
        while (!atEnd() && std::isalnum(static_cast<unsigned char>(m_text[m_at])) != 0) {
            advance();
        }
        return text(from, m_at);
    }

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
        int depth = 1;
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (c == '"' || c == '\'') {
                skipQuoted(c);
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
        if (m_text[m_at++] == '\n') {
            ++m_line;
        }
    }

    void skipComment() {
        while (!atEnd() && m_text[m_at] != '\n') {
            advance();
        }
    }

    void skipQuoted(char quote) {
        advance();
        while (!atEnd() && m_text[m_at] != quote && m_text[m_at] != '\n') {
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
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::nullopt_t failure(std::string& error, int line, const std::string& reason) {
    error = "line " + std::to_string(line) + ": " + reason;
    return std::nullopt;
}

} // namespace

std::optional<ReplyScript> ReplyScript::parse(std::string_view text, std::string& error) {
    ReplyScript script;
    Reader reader(text);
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
        reader.skipSpace();
        entry.line = reader.line();
        if (!reader.take('{')) {
            return failure(error, reader.line(),
                           "expected \"{\" and the body of message " + std::to_string(*id));
        }
        const std::size_t bodyStart = reader.position();
        if (!reader.skipToClosingBrace()) {
            return failure(error, entry.line,
                           "the body of message " + std::to_string(*id) + " has no closing \"}\"");
        }
        entry.body = std::string(reader.text(bodyStart, reader.position()));
        reader.take('}');
        script.m_entries.push_back(std::move(entry));
    }
    return script;
}

} // namespace vexar::sandbox
