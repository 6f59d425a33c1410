// The banned words: masks them in chat lines before they are sent (filter) and tells whether a
// name or a guild text is free of them (check). Read from "wordfilterconf", a packed text of
// CR LF separated lines, each a regular-expression fragment (usually a plain word). Consecutive
// lines are joined into case-insensitive patterns of a little over 128 UTF-16 units each.
//
// The patterns are compiled when the filter is first used, not while the tables load; a line
// that is no pattern is reported then.
//
// Every match runs under a match limit of our own, whatever the library's default, so a pattern
// that backtracks without end cannot hang the client: that pattern's run is abandoned with a
// warning, filter leaves the text as that pattern found it, and check reports the text as not
// clean. Text that is not valid UTF-8 (a chat line cut in the middle of a character) is never
// let through unfiltered: filter first replaces each ill-formed sequence by U+FFFD, and check
// reports such a text as not clean.
#pragma once

#include "configs/ConfigReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {

class WordFilterConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "wordfilterconf";
    // A pattern is closed once it grows longer than this (in UTF-16 units).
    static constexpr std::int32_t PATTERN_LENGTH = 128;
    static constexpr std::string_view MASK = "**";

    WordFilterConfig();
    ~WordFilterConfig() override;

    // The text, made valid UTF-8, with every match of every pattern replaced by MASK, the
    // patterns applied in turn.
    std::string filter(std::string_view text) const;
    // False when some pattern matches anywhere in the text, or when it is not valid UTF-8.
    bool check(std::string_view text) const;

    // The sources of the compiled patterns, in order.
    std::vector<std::string> patterns() const;

private:
    class Pattern;
    class MatchLimits;

    // The lines of one pattern, joined, before it is compiled.
    struct Source {
        std::string joined;
        std::vector<std::string> lines;
    };

    void load() override;
    void buildSources(const std::vector<std::string_view>& lines);
    // The patterns, compiled on the first call.
    const std::vector<std::unique_ptr<Pattern>>& compiled() const;
    // Compiles a pattern of the given lines; when one of them spoils it, the others are kept in
    // a pattern of their own and the bad ones are logged and left out.
    void addPattern(const Source& source) const;

    std::vector<Source> m_sources;
    mutable std::vector<std::unique_ptr<Pattern>> m_patterns;
    mutable bool m_compiled = false;
    std::unique_ptr<MatchLimits> m_limits;
};

} // namespace vexar
