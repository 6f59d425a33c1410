/*
 * Reads a folder of reply scripts once, in the constructor, and from then on turns requests into
 * answers without changing itself: what lasts from one reply to the next lives in the caller's
 * tallies. A request is decoded, matched to a variant or else to the plain script of its id, and
 * run() walks the entries: immediate ones go through addReplies, timed ones are handed back. The
 * caller must keep those and pass each to send() when it is due, which takes it through addReplies
 * too.
 */
#include "sandbox/ScriptedReplies.h"

#include "protocol/ProtoCodec.h"
#include "sandbox/MessageFields.h"
#include "sandbox/MessageText.h"
#include "sandbox/ReplyBody.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/ScriptCheck.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <iterator>

namespace vexar::sandbox {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Reading = ReplyMaker::Reading;

constexpr const char* SCRIPT_EXTENSION = ".txt";
constexpr const char* CONNECTION_SCRIPT = "connect.txt";

// The whole stem must be a number of 16 bits. std::from_chars stops at the first character that is
// no digit, so the end is compared as well: "4097" gives 4097, "4097a" stops one short and gives
// none, and "70000" is above 0xFFFF and gives none.
std::optional<std::uint16_t> requestIdOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    unsigned value = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), value);
    if (stem.empty() || error != std::errc() || end != stem.data() + stem.size() || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// "4097.strname=recruit.txt": the script of request 4097 for the requests whose field strname
// holds "recruit".
struct VariantName {
    std::uint16_t id = 0;
    std::string field;
    std::string value;
};

// For "4097.strname=recruit.txt" the stem has its first dot at 4 and the equals sign at 12, which
// gives the id "4097", the field of 12 - 4 - 1 = 7 characters and the value from 13 on. The equals
// sign is sought only after that dot and the first one counts, so a value may itself hold dots and
// equals signs.
std::optional<VariantName> variantOf(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    const std::size_t dot = stem.find('.');
    const std::size_t equals = dot == std::string::npos ? std::string::npos : stem.find('=', dot);
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    const auto id = requestIdOf(stem.substr(0, dot) + SCRIPT_EXTENSION);
    VariantName name{id.value_or(0), stem.substr(dot + 1, equals - dot - 1), stem.substr(equals + 1)};
    // A name with an empty part, as "4097.=recruit.txt", is no variant; loadScript then takes it
    // for a plain script, finds no number in its stem and logs it as left out.
    if (!id || name.field.empty() || name.value.empty()) {
        return std::nullopt;
    }
    return name;
}

// A filled count, MAX_REPEATS at most; none for a negative one or one that is no whole number.
std::size_t copiesOfCount(const std::string& count) {
    const auto value = ReplyMaker::wholeNumber(count);
    // The clamp comes before the cast: -1 cast straight to std::size_t would become an enormous
    // count.
    return value ? static_cast<std::size_t>(
                       std::clamp<std::int64_t>(*value, 0, static_cast<std::int64_t>(ReplyBody::MAX_REPEATS)))
                 : 0;
}

} // namespace

ScriptedReplies::ScriptedReplies(std::string serverName, const std::filesystem::path& folder,
                                 const MessageCatalogue& catalogue, Values values, SandboxLog& log,
                                 const ServerTime& time)
    : m_serverName(std::move(serverName)), m_catalogue(catalogue), m_maker(catalogue, std::move(values), time),
      m_log(log) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.path().extension() == SCRIPT_EXTENSION) {
            files.push_back(item.path());
        }
    }
    // An unreadable folder leaves the object usable but without scripts: each answer then comes
    // back with scripted false and no replies.
    if (error) {
        m_log.write(m_serverName + ": no reply scripts: cannot read " + folder.string() + ": " +
                    error.message());
        return;
    }
    // A directory is listed in no promised order. Sorting fixes which variant of an id is tried
    // first, and which file wins when two names give the same id.
    std::sort(files.begin(), files.end());
    // Refers to m_catalogue and m_maker of this object, so it lives no longer than the
    // constructor; kept as a member, it would still point at the old m_maker after a move.
    const ScriptCheck check(m_catalogue, m_maker);
    for (const auto& file : files) {
        loadScript(file, check);
    }
}

ScriptedReplies::~ScriptedReplies() = default;
// Move only before ScriptedServer::serve: the server and its connections hold the address of the
// replies they were given.
ScriptedReplies::ScriptedReplies(ScriptedReplies&&) noexcept = default;

void ScriptedReplies::loadScript(const std::filesystem::path& file, const ScriptCheck& check) {
    if (const auto variant = variantOf(file)) {
        loadVariant(file, variant->id, variant->field, variant->value, check);
        return;
    }
    const std::string name = file.filename().string();
    const bool connection = name == CONNECTION_SCRIPT;
    const auto requestId = requestIdOf(file);
    std::ifstream input(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::string error;
    // The tests run from the name to the content, and the first that fails leaves its reason in
    // error for the one log line at the end. Reading through istreambuf_iterator leaves the
    // stream's state alone, so !input still means that the file could not be opened, not that its
    // end was reached.
    if (!requestId && !connection) {
        error = "a script is named by its request id, as 4097.txt, or is the connection's, connect.txt";
    } else if (!input) {
        error = "cannot be read";
    } else if (const auto script = ReplyScript::parse(text, error);
               script && check.passes(*script, requestId, error)) {
        if (connection) {
            m_connectionScript = *script;
        } else {
            // emplace keeps the script already there: "04097.txt" and "4097.txt" both name 4097,
            // and the one sorted first stays.
            m_scripts.emplace(*requestId, *script);
        }
        return;
    }
    m_log.write(m_serverName + ": left out the reply script " + name + ": " + error);
}

void ScriptedReplies::loadVariant(const std::filesystem::path& file, std::uint16_t id, const std::string& field,
                                  const std::string& value, const ScriptCheck& check) {
    std::ifstream input(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::string error;
    if (!input) {
        error = "cannot be read";
    } else if (check.choosesBy(id, field, error)) {
        if (const auto script = ReplyScript::parse(text, error); script && check.passes(*script, id, error)) {
            // Appended in the order of loading, which is the file-name order variantFor relies on.
            m_variants[id].push_back({field, value, *script});
            return;
        }
    }
    m_log.write(m_serverName + ": left out the reply script " + file.filename().string() + ": " + error);
}

// An id may have a plain script, variants or both, and is listed once. The second loop appends
// behind the first, hence the sort: scripts for 10 and 30 with a variant for 20 give 10, 30, 20
// before it.
std::vector<std::uint16_t> ScriptedReplies::scriptedIds() const {
    std::vector<std::uint16_t> ids;
    for (const auto& [id, script] : m_scripts) {
        ids.push_back(id);
    }
    for (const auto& [id, variants] : m_variants) {
        if (!m_scripts.contains(id)) {
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

ScriptedReplies::Answer ScriptedReplies::connected() const {
    Placeholders::Tallies tallies;
    return connected(tallies);
}

ScriptedReplies::Answer ScriptedReplies::answer(std::uint16_t requestId,
                                                std::span<const std::uint8_t> payload) const {
    Placeholders::Tallies tallies;
    return answer(requestId, payload, tallies);
}

ScriptedReplies::Answer ScriptedReplies::send(const TimedPush& push) const {
    Placeholders::Tallies tallies;
    return send(push, tallies);
}

ScriptedReplies::Answer ScriptedReplies::connected(Placeholders::Tallies& tallies) const {
    // Neither request nor scripted is filled in here, even when a script ran; greetsConnections()
    // tells whether there is one.
    return m_connectionScript ? run(*m_connectionScript, "connection", nullptr, tallies) : Answer{};
}

ScriptedReplies::Answer ScriptedReplies::answer(std::uint16_t requestId, std::span<const std::uint8_t> payload,
                                                Placeholders::Tallies& tallies) const {
    std::string ignored;
    std::shared_ptr<Message> request = m_catalogue.newMessage(requestId, ignored);
    std::string described = m_catalogue.describe(requestId);
    if (!request) {
        described += " (" + std::to_string(payload.size()) + " bytes)";
    } else if (const auto decoded = ProtoCodec::decode(payload, *request); !decoded.ok()) {
        described += " undecodable: " + decoded.error;
        // An undecodable request is dropped, not answered from half-read fields. No variant can
        // match it, but the plain script of its id still runs, with a null request.
        request.reset();
    } else {
        described += " " + MessageText::oneLine(*request);
    }
    // Names the script within the keys of its timed pushes: "4097", or "4097.strname=recruit" once
    // variantFor has added to it. A variant's timers are thus kept apart from those of the plain
    // script.
    std::string source = std::to_string(requestId);
    const ReplyScript* script = request ? variantFor(requestId, *request, source) : nullptr;
    if (script == nullptr) {
        const auto found = m_scripts.find(requestId);
        script = found == m_scripts.end() ? nullptr : &found->second;
    }
    Answer answer = script == nullptr ? Answer{} : run(*script, source, request, tallies);
    answer.request = std::move(described);
    answer.scripted = script != nullptr;
    return answer;
}

const ReplyScript* ScriptedReplies::variantFor(std::uint16_t requestId, const Message& request,
                                               std::string& source) const {
    const auto variants = m_variants.find(requestId);
    if (variants == m_variants.end()) {
        return nullptr;
    }
    for (const Variant& variant : variants->second) {
        const FieldDescriptor* field = request.GetDescriptor()->FindFieldByName(variant.field);
        // The text must equal the value of the file name exactly; source is changed only on a
        // match, so the fallback to the plain script keeps the bare id.
        if (field != nullptr && MessageFields::textOf(request, *field) == variant.value) {
            source += "." + variant.field + "=" + variant.value;
            return &variant.script;
        }
    }
    return nullptr;
}

// The entry's condition, count and changes are reckoned now, from the tallies at the time of
// sending, not from those at the time of the request.
ScriptedReplies::Answer ScriptedReplies::send(const TimedPush& push, Placeholders::Tallies& tallies) const {
    Answer answer;
    addReplies(push.entry, push.request.get(), tallies, answer);
    return answer;
}

ScriptedReplies::Answer ScriptedReplies::run(const ReplyScript& script, const std::string& source,
                                             const std::shared_ptr<const Message>& request,
                                             Placeholders::Tallies& tallies) const {
    Answer answer;
    for (std::size_t index = 0; index < script.entries().size(); ++index) {
        const auto& entry = script.entries()[index];
        if (entry.timed()) {
            // The index counts all entries, immediate ones too: if the third entry of script 4097
            // is timed, its key is "4097#2". The entry is copied and the request shared, so the
            // push can wait long after this answer is gone.
            answer.timed.push_back({source + "#" + std::to_string(index), entry, request});
        } else {
            addReplies(entry, request.get(), tallies, answer);
        }
    }
    return answer;
}

// The order of steps matters: condition, count, changes, body. With a tally at 2, an entry that
// goes out that many times and sets it to 0 yields two replies, and a body that shows the tally
// shows 0. A condition that is false, or cannot be reckoned, ends the entry before any tally
// changes.
void ScriptedReplies::addReplies(const ReplyScript::Entry& entry, const Message* request,
                                 Placeholders::Tallies& tallies, Answer& answer) const {
    const auto holds = m_maker.conditionHolds(entry, request, Reading::Live, tallies);
    if (!holds) {
        answer.problems.push_back(ReplyMaker::unreckonedCondition(entry));
        return;
    }
    if (!*holds) {
        return;
    }
    const std::size_t copies = copiesOf(entry, request, tallies, answer);
    m_maker.makeChanges(entry, request, Reading::Live, tallies, answer.problems);
    // Checked after the changes, so an entry whose count is 0 still sets its tallies while sending
    // nothing.
    if (copies == 0) {
        return;
    }
    // Built once for all copies, so they are identical, "$NOW" included.
    ReplyMaker::BuiltReply built = m_maker.build(entry, request, Reading::Live, tallies);
    answer.notes.insert(answer.notes.end(), built.notes.begin(), built.notes.end());
    if (!built.error.empty()) {
        answer.problems.push_back(std::move(built.error));
        return;
    }
    Reply reply{entry.id, {}, {}};
    // Without a message and without an error the reply is its id alone, with an empty payload.
    if (built.message) {
        reply.payload = ProtoCodec::encode(*built.message);
        reply.text = MessageText::oneLine(*built.message);
    }
    answer.replies.insert(answer.replies.end(), copies, reply);
}

// A count above MAX_REPEATS is cut in both forms, but only the count from a request field leaves a
// note about it. An entry without "times" goes out once.
std::size_t ScriptedReplies::copiesOf(const ReplyScript::Entry& entry, const Message* request,
                                      Placeholders::Tallies& tallies, Answer& answer) const {
    if (entry.timesField.empty()) {
        return 1;
    }
    if (entry.timesField.starts_with(ReplyMaker::TALLY_PREFIX)) {
        return copiesOfCount(m_maker.tallyCount(entry, request, Reading::Live, tallies));
    }
    const std::string place = ReplyMaker::placeOf(entry) + ": times $REQUEST." + entry.timesField;
    if (request == nullptr) {
        answer.problems.push_back(place + ": the request could not be read");
        return 0;
    }
    // The field is there and holds a whole number because ScriptCheck::checkCount refused the
    // script otherwise when it was loaded.
    const std::uint64_t asked =
        MessageFields::countIn(*request, *request->GetDescriptor()->FindFieldByName(entry.timesField));
    if (asked > ReplyBody::MAX_REPEATS) {
        answer.notes.push_back(place + " asks for " + std::to_string(asked) + " copies; " +
                               std::to_string(ReplyBody::MAX_REPEATS) + " go out");
        return ReplyBody::MAX_REPEATS;
    }
    return static_cast<std::size_t>(asked);
}

} // namespace vexar::sandbox
