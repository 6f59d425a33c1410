// What one entry of a reply script makes of a request: its body filled (ReplyBody) and read as
// the class the catalogue names, whether its "when" holds, the count "times $TALLY.name" reads
// and its "sets" changes. With the live values it answers (ScriptedReplies); with sample ones
// for the placeholders it checks a script as it is loaded (ScriptCheck), so both read an entry
// alike.
#pragma once

#include "sandbox/MessageCatalogue.h"
#include "sandbox/Placeholders.h"
#include "sandbox/ReplyScript.h"
#include "sandbox/ServerTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace vexar::sandbox {

class ReplyMaker {
public:
    // Placeholder names and their values; "NOW", when given, stands still (for tests).
    using Values = std::map<std::string, std::string, std::less<>>;

    // The placeholders' values: the live ones, or the samples a script is checked with.
    enum class Reading { Live, Sample };

    struct BuiltReply {
        // None for a message without a body, or when it could not be made.
        std::unique_ptr<google::protobuf::Message> message;
        std::string error;
        std::vector<std::string> notes;
    };

    // The "times" of an entry that counts a tally begins with it.
    static constexpr std::string_view TALLY_PREFIX = "TALLY.";

    // The time must outlive the maker.
    ReplyMaker(const MessageCatalogue& catalogue, Values values, const ServerTime& time);

    BuiltReply build(const ReplyScript::Entry& entry, const google::protobuf::Message* request, Reading reading,
                     Placeholders::Tallies& tallies) const;
    // Whether the entry's "when" holds (true without one); nothing when a side is no whole number.
    std::optional<bool> conditionHolds(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                                       Reading reading, Placeholders::Tallies& tallies) const;
    // The entry's "sets" changes; false, with the problem, at the first that comes to nothing.
    bool makeChanges(const ReplyScript::Entry& entry, const google::protobuf::Message* request, Reading reading,
                     Placeholders::Tallies& tallies, std::vector<std::string>& problems) const;
    // What "times $TALLY.name" comes to, filled from the tallies.
    std::string tallyCount(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                           Reading reading, Placeholders::Tallies& tallies) const;

    // "message 104 (line 3)": where an entry is, for the log.
    static std::string placeOf(const ReplyScript::Entry& entry);
    static std::string unreckonedCondition(const ReplyScript::Entry& entry);
    static std::optional<std::int64_t> wholeNumber(const std::string& text);

private:
    // A change of the form "$TALLY.name[]=$REQUEST.list": the tallies name1, name2, ... take the
    // list's elements in order; false when one is no whole number.
    bool spreadChange(const std::string& change, const google::protobuf::Message* request, Reading reading,
                      Placeholders::Tallies& tallies) const;
    std::string fill(std::string_view text, const google::protobuf::Message* request, Reading reading,
                     Placeholders::Tallies& tallies) const;
    std::optional<std::string> value(std::string_view name, Reading reading) const;

    const MessageCatalogue* m_catalogue;
    Values m_values;
    const ServerTime* m_time;
};

} // namespace vexar::sandbox
