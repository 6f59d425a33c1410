/*
 * Turns coloured runs into lines in two passes: the runs are decoded into one flat list of
 * measured glyphs, then a walk over that list picks the breaks. Since each glyph remembers its run
 * and byte range, a word may change colour midway and still wrap as a whole, and the line builder
 * can cut the original bytes back out of the runs.
 */
#include "platform/display/TextLayout.h"

#include "platform/display/FixedTextMeasurer.h"

#include <algorithm>

namespace platform {
namespace {

// The begin and end are byte offsets within the text of this glyph's own run, with end exclusive.
struct Glyph {
    char32_t character;
    std::size_t run;
    std::size_t begin;
    std::size_t end;
    double advance;
};

// One character of UTF-8 at pos; a malformed byte is read as U+FFFD and skipped alone.
char32_t decodeAt(const std::string& text, std::size_t pos, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    // C0 and C1 could only start overlong forms, and bytes above F4 would pass U+10FFFF, so
    // neither is taken as a lead byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    // The sequence is cut off by the end of the run. Here, as in the other failures, length stays
    // 1, so decoding resumes at the very next byte.
    if (text.size() - pos <= extra) {
        return 0xFFFD;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    length = extra + 1;
    return value;
}

std::vector<Glyph> glyphsOf(const std::vector<TextRun>& runs, const TextMeasurer& measurer, const std::string& font,
                            double size) {
    std::vector<Glyph> glyphs;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const std::string& text = runs[run].text;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t length = 1;
            const char32_t character = decodeAt(text, pos, length);
            glyphs.push_back({character, run, pos, pos + length, measurer.advance(character, font, size)});
            pos += length;
        }
    }
    return glyphs;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }
bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const std::vector<Glyph>& glyphs, TextBlock& block)
        : m_runs(runs), m_glyphs(glyphs), m_block(block) {}

    // The line of glyphs [begin, end); a wrapped line drops its trailing spaces.
    void emit(std::size_t begin, std::size_t end, bool wrapped) {
        // Trailing spaces never count towards the width, but their text is dropped only on a
        // wrapped line; before an explicit break or the end it stays in the runs.
        std::size_t measuredEnd = end;
        while (measuredEnd > begin && isSpace(m_glyphs[measuredEnd - 1].character)) {
            --measuredEnd;
        }
        TextLine line;
        for (std::size_t i = begin; i < measuredEnd; ++i) {
            line.width += m_glyphs[i].advance;
        }
        appendRuns(line, begin, wrapped ? measuredEnd : end);
        // The number of lines already stored gives the offset, so this must come before the line
        // is added.
        line.y = static_cast<double>(m_block.lines.size()) * m_block.lineHeight;
        m_block.width = std::max(m_block.width, line.width);
        m_block.lines.push_back(std::move(line));
    }

private:
    void appendRuns(TextLine& line, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const Glyph& glyph = m_glyphs[i];
            const TextRun& run = m_runs[glyph.run];
            const std::string piece = run.text.substr(glyph.begin, glyph.end - glyph.begin);
            // Colours are compared, not run numbers, so neighbouring glyphs of equal colour share
            // one run.
            if (!line.runs.empty() && line.runs.back().colour == run.colour) {
                line.runs.back().text += piece;
            } else {
                line.runs.push_back({piece, run.colour});
            }
        }
    }

    const std::vector<TextRun>& m_runs;
    const std::vector<Glyph>& m_glyphs;
    TextBlock& m_block;
};

} // namespace

TextBlock layoutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer, const std::string& font,
                     double size, std::optional<double> wrapWidth) {
    TextBlock block;
    block.lineHeight = measurer.lineHeight(font, size);
    const std::vector<Glyph> glyphs = glyphsOf(runs, measurer, font, size);
    if (glyphs.empty()) {
        return block;
    }
    LineBuilder lines(runs, glyphs, block);
    std::size_t lineStart = 0;
    std::size_t breakAt = 0; // where the next line may start; 0 while the line has no break yet
    double width = 0.0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t c = glyphs[i].character;
        if (isBreak(c)) {
            // Emitted even when empty, so "a\n\nb" gives three lines.
            lines.emit(lineStart, i, false);
            if (c == U'\r' && i + 1 < glyphs.size() && glyphs[i + 1].character == U'\n') {
                ++i;
            }
            lineStart = i + 1;
            breakAt = 0;
            width = 0.0;
            continue;
        }
        const bool wide = FixedTextMeasurer::isWide(c);
        // A line may break before a wide character as well as after it.
        if (wide && i > lineStart) {
            breakAt = i;
        }
        // A space never starts a wrap; it hangs over the edge. Requiring i > lineStart leaves at
        // least one glyph on each wrapped line, however narrow the box, and the small tolerance
        // keeps rounding from wrapping text that fits exactly.
        if (wrapWidth && i > lineStart && !isSpace(c) && width + glyphs[i].advance > *wrapWidth + 1e-9) {
            // With a width of 5 and advances of 1, "ab cdef" overflows at "e": breakAt is 3, so
            // "ab" is emitted and the next line starts at "c". "abcdef" has no break, so it is cut
            // before "f" and wordCut is set.
            const bool breakable = breakAt > lineStart;
            block.wordCut = block.wordCut || !breakable;
            const std::size_t next = breakable ? breakAt : i;
            lines.emit(lineStart, next, true);
            lineStart = next;
            breakAt = 0;
            width = 0.0;
            // Glyphs carried over from the old line, such as "cd" above, must be counted on the
            // new one.
            for (std::size_t j = lineStart; j < i; ++j) {
                width += glyphs[j].advance;
            }
        }
        width += glyphs[i].advance;
        if (isSpace(c) || wide) {
            breakAt = i + 1;
        }
    }
    // The remainder, which is an empty line if the text ends with a line break.
    lines.emit(lineStart, glyphs.size(), false);
    block.height = static_cast<double>(block.lines.size()) * block.lineHeight;
    return block;
}

} // namespace platform
