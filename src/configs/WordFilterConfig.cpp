/*
 * Splits a word list into lines, joins them into regular expressions, and runs texts against these
 * with PCRE2, either to mask matches or to report them. Loading only prepares the joined sources;
 * the first filter, check or patterns call compiles them and keeps the result for later calls. A
 * source that fails to compile is rebuilt from the lines that compile alone. The matching calls
 * skip the library's own UTF-8 check, so both entry points must establish valid text before they
 * reach the matcher.
 */
#include "configs/WordFilterConfig.h"

#include "platform/log/Log.h"
#include "platform/text/Text.h"
#include "platform/text/Unicode.h"

// The patterns and texts are UTF-8: 8-bit code units.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <algorithm>
#include <array>
#include <optional>
#include <pcre2.h>
#include <utility>

namespace vexar {
namespace {

// Each call of the matcher's inner step counts; a plain word list needs a few per character of
// the text, while a pattern that backtracks without end reaches the limit within milliseconds.
constexpr std::uint32_t kMatchLimit = 100000;
// Bounds how deeply backtracking may nest, which also holds down the memory one match can take,
// whereas the match limit bounds the work.
constexpr std::uint32_t kDepthLimit = 1000;

// Case-insensitive, over UTF-8 characters, with the escapes and anchors of the common syntax.
constexpr std::uint32_t kCompileOptions =
    PCRE2_CASELESS | PCRE2_UTF | PCRE2_ALT_BSUX | PCRE2_MATCH_UNSET_BACKREF | PCRE2_DOLLAR_ENDONLY;

// Removed before the lines are split, as it would otherwise become part of the first word and keep
// it from matching.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::string errorText(int code) {
    std::array<PCRE2_UCHAR, 256> buffer{};
    pcre2_get_error_message(code, buffer.data(), buffer.size());
    return reinterpret_cast<const char*>(buffer.data());
}

PCRE2_SPTR subjectOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

// A text with each ill-formed UTF-8 sequence replaced by U+FFFD, so that the matcher sees every
// whole character around it.
std::string wellFormed(std::string_view text) {
    if (platform::text::isAscii(text)) {
        return std::string(text);
    }
    std::string repaired;
    repaired.reserve(text.size());
    // The loop has no step of its own: decodeUtf8 takes position by reference and moves it past
    // what it has read.
    for (std::size_t position = 0; position < text.size();) {
        platform::text::appendUtf8(repaired, platform::text::decodeUtf8(text, position));
    }
    return repaired;
}

// Empty lines must go, because one would become the group (), which matches at any place in any
// text. The views point into the given text and last only as long as it does.
std::vector<std::string_view> nonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A last line without a line end runs to the end of the text. For "ab", two line ends and
        // "cd", end takes the values 2, 4 and 8, and the empty line at 4 is skipped.
        const std::size_t end = std::min(text.find(kLineEnd, start), text.size());
        if (end > start) {
            lines.push_back(text.substr(start, end - start));
        }
        start = end + kLineEnd.size();
    }
    return lines;
}

} // namespace

// Owns one compiled expression together with its source, which is kept for log messages and for
// patterns(). Copying is disabled because two copies would free the same code twice.
class WordFilterConfig::Pattern {
public:
    // Null when the source is no valid pattern; error then says why.
    static std::unique_ptr<Pattern> compile(std::string source, std::string& error) {
        int code = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* compiled =
            pcre2_compile(subjectOf(source), source.size(), kCompileOptions, &code, &offset, nullptr);
        if (compiled == nullptr) {
            error = errorText(code) + " at offset " + std::to_string(offset);
            return nullptr;
        }
        // The source can be moved now, since the compiled code does not point back into it.
        return std::unique_ptr<Pattern>(new Pattern(std::move(source), compiled));
    }

    ~Pattern() { pcre2_code_free(m_code); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    const std::string& source() const { return m_source; }
    const pcre2_code* code() const { return m_code; }

private:
    Pattern(std::string source, pcre2_code* code) : m_source(std::move(source)), m_code(code) {}

    std::string m_source;
    pcre2_code* m_code;
};

// Holds the one match context that carries both limits. It is created with the config and passed
// to each substitution and match.
class WordFilterConfig::MatchLimits {
public:
    MatchLimits() : m_context(pcre2_match_context_create(nullptr)) {
        pcre2_set_match_limit(m_context, kMatchLimit);
        pcre2_set_depth_limit(m_context, kDepthLimit);
    }
    ~MatchLimits() { pcre2_match_context_free(m_context); }
    MatchLimits(const MatchLimits&) = delete;
    MatchLimits& operator=(const MatchLimits&) = delete;

    pcre2_match_context* context() const { return m_context; }

private:
    pcre2_match_context* m_context;
};

namespace {

void reportAbandoned(std::string_view operation, const std::string& source, int code) {
    platform::logWarning("WordFilterConfig::" + std::string(operation) + ": the pattern " + source +
                         " was abandoned: " + errorText(code));
}

} // namespace

WordFilterConfig::WordFilterConfig()
    : ConfigReader("WordFilterConfig"), m_limits(std::make_unique<MatchLimits>()) {}

// Defined here because the unique_ptr members need the complete Pattern and MatchLimits types to
// destroy them.
WordFilterConfig::~WordFilterConfig() = default;

void WordFilterConfig::load() {
    const std::optional<std::vector<std::uint8_t>> bytes = openText(LOADER);
    // When the table cannot be opened, the sources and patterns already held stay as they are.
    if (!bytes) {
        return;
    }
    m_sources.clear();
    m_patterns.clear();
    // Resetting the flag with the two lists makes the next use compile the new sources.
    m_compiled = false;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    buildSources(nonEmptyLines(text));
}

void WordFilterConfig::buildSources(const std::vector<std::string_view>& lines) {
    Source source;
    std::int32_t length = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        source.joined += '(';
        source.joined += lines[index];
        source.joined += ')';
        length += platform::text::utf16Length(lines[index]) + 2;
        source.lines.emplace_back(lines[index]);
        // The length is tested after a line is added, so no line is split. With ten-letter ASCII
        // words, each takes 12 units and a bar 1; nine words and their bars make 117, the tenth
        // brings 129, and the pattern closes.
        if (length > PATTERN_LENGTH) {
            m_sources.push_back(std::exchange(source, {}));
            // A bar is written only when another line will follow in the same pattern, since a
            // trailing one would add an empty alternative that matches everywhere.
            length = 0;
        } else if (index + 1 < lines.size()) {
            source.joined += '|';
            ++length;
        }
    }
    if (!source.joined.empty()) {
        m_sources.push_back(std::move(source));
    }
}

const std::vector<std::unique_ptr<WordFilterConfig::Pattern>>& WordFilterConfig::compiled() const {
    // A flag is used rather than a test for an empty list, so a table without one valid pattern is
    // not compiled and logged again on each call.
    if (!m_compiled) {
        m_compiled = true;
        for (const Source& source : m_sources) {
            addPattern(source);
        }
    }
    return m_patterns;
}

void WordFilterConfig::addPattern(const Source& source) const {
    std::string error;
    if (auto pattern = Pattern::compile(source.joined, error)) {
        m_patterns.push_back(std::move(pattern));
        return;
    }
    platform::logError("table \"wordfilterconf\": the pattern " + source.joined + " does not compile (" +
                       error + "); its bad lines are left out");
    std::string kept;
    // Each line is tried in the same parentheses it has in the joined form. From "ab", "c(" and
    // "de" the pattern (ab)|(de) remains.
    for (const std::string& line : source.lines) {
        const std::string alone = "(" + line + ")";
        if (!Pattern::compile(alone, error)) {
            platform::logError("table \"wordfilterconf\": the line " + line +
                               " is no pattern (" + error + "); left out");
            continue;
        }
        kept += (kept.empty() ? "" : "|") + alone;
    }
    if (kept.empty()) {
        return;
    }
    // Lines that compile alone can still clash when joined, for example when two define a group of
    // the same name.
    if (auto pattern = Pattern::compile(kept, error)) {
        m_patterns.push_back(std::move(pattern));
    } else {
        platform::logError("table \"wordfilterconf\": the pattern " + kept + " does not compile either (" +
                           error + "); left out");
    }
}

std::string WordFilterConfig::filter(std::string_view text) const {
    std::string result = wellFormed(text);
    for (const auto& pattern : compiled()) {
        // A first guess that usually saves a second run; "abcd" gets 8 + 2 + 1 = 11 units. The
        // call also writes to length, and the lambda captures by reference so that the retry sees
        // the new size and buffer.
        PCRE2_SIZE length = result.size() * 2 + MASK.size() + 1;
        std::string replaced(length, '\0');
        const auto substitute = [&] {
            return pcre2_substitute(pattern->code(), subjectOf(result), result.size(), 0,
                                    PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH |
                                        PCRE2_NO_UTF_CHECK,
                                    nullptr, m_limits->context(), subjectOf(MASK), MASK.size(),
                                    reinterpret_cast<PCRE2_UCHAR*>(replaced.data()), &length);
        };
        int status = substitute();
        if (status == PCRE2_ERROR_NOMEMORY) {
            // The length now holds what the whole result needs.
            replaced.resize(length);
            status = substitute();
        }
        if (status < 0) {
            reportAbandoned("filter", pattern->source(), status);
            continue;
        }
        // On success length excludes the terminating zero, so this trims the buffer to the text
        // itself. The result is replaced only here, so a failed run leaves no half-written text.
        replaced.resize(length);
        result = std::move(replaced);
    }
    return result;
}

bool WordFilterConfig::check(std::string_view text) const {
    // Comparing with the repaired copy finds ill-formed input, which must not reach the match
    // below because that skips the UTF-8 check.
    if (wellFormed(text) != text) {
        platform::logWarning("WordFilterConfig::check: the text is no valid UTF-8");
        return false;
    }
    for (const auto& pattern : compiled()) {
        pcre2_match_data* match = pcre2_match_data_create_from_pattern(pattern->code(), nullptr);
        const int status = pcre2_match(pattern->code(), subjectOf(text), text.size(), 0, PCRE2_NO_UTF_CHECK,
                                       match, m_limits->context());
        pcre2_match_data_free(match);
        // This code is negative too, so it has to be tested before the general error case, or each
        // text without a match would be refused.
        if (status == PCRE2_ERROR_NOMATCH) {
            continue;
        }
        if (status < 0) {
            reportAbandoned("check", pattern->source(), status);
        }
        return false;
    }
    return true;
}

// Calling this compiles the patterns if nothing has yet. A rebuilt pattern appears with only the
// lines that were kept.
std::vector<std::string> WordFilterConfig::patterns() const {
    std::vector<std::string> sources;
    for (const auto& pattern : compiled()) {
        sources.push_back(pattern->source());
    }
    return sources;
}

} // namespace vexar
