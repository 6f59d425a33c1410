// The colour markup of text fields: spans "<font color="#RRGGBB">...</font>" (the colour in
// double or single quotes, hexadecimal digits in either case; spans may nest) and the entities
// &lt; &gt; &amp; &quot; &apos;, which escaped player and server text relies on. Text outside
// every span takes the field's colour. Anything else, including a malformed tag, is shown as
// written; a span whose colour cannot be read keeps the colour around it. Outside text (player
// names, chat, server messages) is escaped before it goes into such a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextRun {
    std::string text;
    // 0xRRGGBB
    std::uint32_t colour = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The text as runs of one colour each, in order; neighbouring runs differ in colour.
std::vector<TextRun> parseColourMarkup(std::string_view text, std::uint32_t baseColour);

// The text with "&", "<", ">", '"' and "'" written as entities, so that it shows as written in a
// text that renders markup and cannot open or close a colour span.
std::string escapeMarkup(std::string_view text);

} // namespace platform
