// One reply script of the sandbox's login or game server: the file "<request id>.txt" lists what
// the server sends when a request of that id arrives, in order ("connect.txt": what it sends
// when a client connects):
//
//   # The role list for any account.
//   reply 4611 {
//     nret: 0
//     vroles { nroledbid: 1001 strname: "Commander" }
//   }
//   push 20486 { nservertime: $NOW }
//   push 20486 every 60s { nservertime: $NOW }
//
// Each entry is "reply" or "push" (a message the server sends of its own accord after its
// answer; both go out at once, in the order given), the message id, what the entry asks of
// its timing and count, and the body in protobuf text format between braces ("{}" for a
// message without a body). "#" begins a comment outside quoted texts. Between the id and the
// body:
//   times $REQUEST.field   as many copies as that whole-number field of the request says
//   times $TALLY.name      as many copies as the connection's tally holds
//   sets $TALLY.name=5     changes a tally of the connection (Placeholders) once the count is
//                          taken, before the body is filled, even when no copy goes out; may
//                          be given more than once; "sets $TALLY.name[]=$REQUEST.list" gives
//                          the tallies name1, name2, ... the list's elements
//   when EXPR>=EXPR        the entry goes out, and changes its tallies, only when the first
//                          reckoning comes to at least the second ("when $TALLY.points>=2000");
//                          otherwise it is passed over whole
//   after 5s, after 500ms  a push sent once, that long after the request (or the connection)
//   every 60s              a push sent on a repeating timer, first one period after the
//                          request (or "after" it), until its connection closes
// This class only cuts the file into entries; the bodies are read against the catalogue's
// classes when the server loads the script.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::sandbox {

class ReplyScript {
public:
    struct Entry {
        std::string keyword;
        std::uint16_t id = 0;
        // The request's field named by "times", or "TALLY." and the tally's name; empty: one copy.
        std::string timesField;
        std::optional<std::int64_t> afterMs;
        std::optional<std::int64_t> everyMs;
        // The tally changes of "sets", in order ("$TALLY.name=5").
        std::vector<std::string> sets;
        // The comparison of "when" ("$TALLY.points>=2000"); empty: the entry always goes out.
        std::string condition;
        std::string body;
        // The line the body begins on, counted from 1, for messages about it.
        int line = 0;

        // Sent by a timer rather than with the answer.
        bool timed() const { return afterMs.has_value() || everyMs.has_value(); }
    };

    // Nothing, with "line N: reason", when the text is not a script.
    static std::optional<ReplyScript> parse(std::string_view text, std::string& error);

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace vexar::sandbox
