// A reply's body as the sandbox fills it from the request it answers, before it is read as
// protobuf text format (ScriptedReplies). "$REQUEST.path" names a field of the request, through
// its records ("$REQUEST.vslot.nlevel"); the other placeholders come from a lookup. A path that
// passes through a repeated field stands for all its values:
//   - in a record of a repeated field of the reply, that record is written once per element,
//     each copy with that element's values: "vroles { nlevel: $REQUEST.vslot.nlevel }" gives
//     one role per slot of the request (side by side, as many as the shortest, when a record
//     names several repeated fields);
//   - anywhere else, it is the list of the values: "vvexarid: $REQUEST.vvexarid" echoes them.
// A record is written MAX_REPEATS times at most; cutting it short leaves a note. Copies after the
// first stay on the line of the record's closing brace, so the parser's line numbers still
// count in the script.
#pragma once

#include "sandbox/Placeholders.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

namespace vexar::sandbox {

class ReplyBody final {
public:
    ReplyBody() = delete;

    // The most copies one request makes of a record, or of a whole reply ("times").
    static constexpr std::size_t MAX_REPEATS = 100;

    struct Filled {
        std::string text;
        // What was cut short, and why.
        std::vector<std::string> notes;
    };

    // The body of a reply of class `reply`, its placeholders filled; "$REQUEST." names stand as
    // they are without a request, or when the request has no such field or it is a record.
    // "$TALLY." names read and change `tallies` (Placeholders), outside comments, in the order
    // they are written, once per copy of a record.
    static Filled fill(std::string_view body, const google::protobuf::Descriptor& reply,
                       const google::protobuf::Message* request, const Placeholders::Lookup& values,
                       Placeholders::Tallies* tallies = nullptr);
    // A text outside any record (a tally change of an entry), filled the same way.
    static std::string fillText(std::string_view text, const google::protobuf::Message* request,
                                const Placeholders::Lookup& values, Placeholders::Tallies* tallies);
};

} // namespace vexar::sandbox
