// The reply scripts of one of the sandbox's servers (content/sandbox/login/ or game/): one
// ReplyScript per request id, and "connect.txt" for what each new connection gets, each checked
// when loaded (ScriptCheck). A script that fails is left out with a line in the log saying why,
// and the server runs without it.
//
// answer() decodes a request, has each entry's replies made (ReplyMaker), their placeholders
// filled ("$LOGIN_HOST", "$LOGIN_PORT", "$GAME_HOST", "$GAME_PORT", "$NOW" for the time in Unix
// seconds, "$REQUEST.path" for fields of the request: ReplyBody), and encodes the replies,
// every required field written; an entry
// with "times" goes out as many times as its field says, ReplyBody::MAX_REPEATS at most; with
// "times $TALLY.name" as many times as the connection's tally holds; the "sets" changes of an
// entry are made once its count is taken. Timed
// pushes come back for the connection's timers (PushSchedule) and are made when they are due,
// from the request they answer. The one-line texts of request and replies, for the log, show
// "***" for texts that carry credentials (fields named for passwords, tokens, signatures,
// sessions, and "vparams").
//
// A script named "<id>.<field>=<value>.txt" ("4097.strname=recruit.txt") answers instead of
// "<id>.txt" the requests whose field (one number, flag or text) holds that value; the first
// such script in file-name order that matches is taken.
#pragma once

#include "sandbox/MessageCatalogue.h"
#include "sandbox/Placeholders.h"
#include "sandbox/ReplyMaker.h"
#include "sandbox/ReplyScript.h"
#include "sandbox/ServerTime.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace vexar::sandbox {

class SandboxLog;
class ScriptCheck;

class ScriptedReplies {
public:
    // Placeholder names and their values; "NOW", when given, stands still (for tests).
    using Values = ReplyMaker::Values;

    struct Reply {
        std::uint16_t id = 0;
        std::vector<std::uint8_t> payload;
        // The body in one line of text format, for the log.
        std::string text;
    };

    // A push of a script that waits for its timer; it is made when it goes out, so that "$NOW"
    // is the time of sending.
    struct TimedPush {
        // One per entry of a script: a new request restarts the entry's timer rather than adding one.
        std::string key;
        ReplyScript::Entry entry;
        // The request it answers; null for the connection's pushes.
        std::shared_ptr<const google::protobuf::Message> request;
    };

    struct Answer {
        // The request in one line of text format, or its size when it cannot be decoded.
        std::string request;
        bool scripted = false;
        std::vector<Reply> replies;
        std::vector<TimedPush> timed;
        // Replies that could not be made, and why.
        std::vector<std::string> problems;
        // What was cut short, and why: more copies asked for than a reply may have.
        std::vector<std::string> notes;
    };

    // The server's name ("login", "game") begins its lines in the log. The time fills "$NOW" and
    // the world boss's war ("$BOSS_BEGIN", ServerTime); it must outlive the replies.
    ScriptedReplies(std::string serverName, const std::filesystem::path& folder,
                    const MessageCatalogue& catalogue, Values values, SandboxLog& log,
                    const ServerTime& time = ServerTime::system());
    ~ScriptedReplies();
    ScriptedReplies(ScriptedReplies&&) noexcept;

    const std::string& serverName() const { return m_serverName; }
    // The request ids with a script, in order.
    std::vector<std::uint16_t> scriptedIds() const;
    bool greetsConnections() const { return m_connectionScript.has_value(); }

    // What a new connection gets, from the connection's script.
    Answer connected(Placeholders::Tallies& tallies) const;
    // `tallies` are the connection's: what "$TALLY." names read and change.
    Answer answer(std::uint16_t requestId, std::span<const std::uint8_t> payload,
                  Placeholders::Tallies& tallies) const;
    // The replies of a timed push whose time has come.
    Answer send(const TimedPush& push, Placeholders::Tallies& tallies) const;
    // The same for a request alone: its tallies start at 0 and are forgotten.
    Answer connected() const;
    Answer answer(std::uint16_t requestId, std::span<const std::uint8_t> payload) const;
    Answer send(const TimedPush& push) const;

private:
    // A script kept for the requests whose field holds a value.
    struct Variant {
        std::string field;
        std::string value;
        ReplyScript script;
    };

    void loadScript(const std::filesystem::path& file, const ScriptCheck& check);
    void loadVariant(const std::filesystem::path& file, std::uint16_t id, const std::string& field,
                     const std::string& value, const ScriptCheck& check);
    // The variant script of the request, naming it in source; null when none matches.
    const ReplyScript* variantFor(std::uint16_t requestId, const google::protobuf::Message& request,
                                  std::string& source) const;
    // The script's entries for the request (null for the connection's), keyed by `source`.
    Answer run(const ReplyScript& script, const std::string& source,
               const std::shared_ptr<const google::protobuf::Message>& request,
               Placeholders::Tallies& tallies) const;
    void addReplies(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                    Placeholders::Tallies& tallies, Answer& answer) const;
    std::size_t copiesOf(const ReplyScript::Entry& entry, const google::protobuf::Message* request,
                         Placeholders::Tallies& tallies, Answer& answer) const;

    std::string m_serverName;
    const MessageCatalogue& m_catalogue;
    ReplyMaker m_maker;
    SandboxLog& m_log;
    std::map<std::uint16_t, ReplyScript> m_scripts;
    std::map<std::uint16_t, std::vector<Variant>> m_variants;
    std::optional<ReplyScript> m_connectionScript;
};

} // namespace vexar::sandbox
