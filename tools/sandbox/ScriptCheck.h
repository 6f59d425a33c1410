// The checks a reply script passes when ScriptedReplies loads it: every message id must be in
// the catalogue, every body must parse, with sample values for its placeholders and one sample
// element in each list of the request, as the class the catalogue names; a message without a
// class takes no body; a "times" field must be a whole number of the request, a "times" tally
// and every "when" and "sets" must come to whole numbers; the connection's script, answering no
// request, only pushes and names no request field. A variant is chosen by a field of one
// number, flag or text of its request.
#pragma once

#include "sandbox/MessageCatalogue.h"
#include "sandbox/ReplyMaker.h"
#include "sandbox/ReplyScript.h"

#include <cstdint>
#include <optional>
#include <string>

namespace google::protobuf {
class Message;
}

namespace vexar::sandbox {

class ScriptCheck {
public:
    // Both must outlive the check.
    ScriptCheck(const MessageCatalogue& catalogue, const ReplyMaker& maker);

    // Whether the script can answer requests of the id (none: the connection's script); false,
    // with the first fault, when it cannot.
    bool passes(const ReplyScript& script, std::optional<std::uint16_t> requestId, std::string& error) const;
    // Whether a variant of the request's script can be chosen by the field; false, with why, when not.
    bool choosesBy(std::uint16_t requestId, const std::string& field, std::string& error) const;

private:
    bool checkEntry(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                    std::string& error) const;
    bool checkCount(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                    std::string& error) const;

    const MessageCatalogue& m_catalogue;
    const ReplyMaker& m_maker;
};

} // namespace vexar::sandbox
