// The reply scripts of one of the sandbox's servers (content/sandbox/login/ or game/): one
// ReplyScript per request id, each checked when loaded: every message id must be in the
// catalogue, every body must parse (with sample values for its placeholders) as the class the
// catalogue names, compiled into the program; a message without a class takes no body. A script
// that fails is left out with a line in the log saying why, and the server runs without it.
//
// answer() decodes a request, fills each reply's placeholders ("$LOGIN_HOST", "$LOGIN_PORT",
// "$GAME_HOST", "$GAME_PORT", "$NOW" for the time in Unix seconds, "$REQUEST.field" for a
// singular field of the request) and encodes the replies, every required field written. The
// one-line texts of request and replies, for the log, show "***" for texts that carry
// credentials (fields named for passwords, tokens, signatures, sessions, and "vparams").
#pragma once

#include "sandbox/MessageCatalogue.h"
#include "sandbox/ReplyScript.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace vexar::sandbox {

class SandboxLog;

class ScriptedReplies {
public:
    // Placeholder names and their values; "NOW", when given, stands still (for tests).
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Reply {
        std::uint16_t id = 0;
        std::vector<std::uint8_t> payload;
        // The body in one line of text format, for the log.
        std::string text;
    };

    struct Answer {
        // The request in one line of text format, or its size when it cannot be decoded.
        std::string request;
        bool scripted = false;
        std::vector<Reply> replies;
        // Replies that could not be made, and why.
        std::vector<std::string> problems;
    };

    // The server's name ("login", "game") begins its lines in the log.
    ScriptedReplies(std::string serverName, const std::filesystem::path& folder,
                    const MessageCatalogue& catalogue, Values values, SandboxLog& log);
    ~ScriptedReplies();
    ScriptedReplies(ScriptedReplies&&) noexcept;

    const std::string& serverName() const { return m_serverName; }
    // The request ids with a script, in order.
    std::vector<std::uint16_t> scriptedIds() const;
    Answer answer(std::uint16_t requestId, std::span<const std::uint8_t> payload) const;

private:
    struct BuiltReply {
        std::unique_ptr<google::protobuf::Message> message;
        std::string error;
    };

    void loadScript(const std::filesystem::path& file);
    bool checkScript(const ReplyScript& script, std::optional<std::uint16_t> requestId,
                     std::string& error) const;
    BuiltReply build(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                     bool sampleValues) const;
    std::optional<std::string> value(std::string_view name, const google::protobuf::Message* request,
                                     bool sampleValues) const;

    std::string m_serverName;
    const MessageCatalogue& m_catalogue;
    Values m_values;
    SandboxLog& m_log;
    std::map<std::uint16_t, ReplyScript> m_scripts;
};

} // namespace vexar::sandbox
