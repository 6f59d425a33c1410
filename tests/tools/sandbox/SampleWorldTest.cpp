// The sandbox's own game scripts played through as one session against the sample player's own
// records (content/sandbox/game/4102.txt): every script, and every variant of it, is asked once
// with a request naming the player's records, and no answer may name a mech, pilot, pair, piece,
// item, stage or slot the player does not hold or the request did not name; what an answer adds
// gets an id of its own. Then what the world does with the records: talents, seating, absorbing,
// recruiting, fights and their costs, and the new players' snapshots.
#include "protocol/ProtoCodec.h"
#include "platform/time/Clock.h"
#include "sandbox/BossWars.h"
#include "sandbox/MessageCatalogue.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/ScriptedReplies.h"
#include "sandbox/ServerTime.h"
#include "support/ContentFiles.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using vexar::sandbox::BossWars;
using vexar::sandbox::MessageCatalogue;
using vexar::sandbox::Placeholders;
using vexar::sandbox::SandboxLog;
using vexar::sandbox::ScriptedReplies;
using vexar::sandbox::ServerTime;

// Role ids as request 4102 names them in `ndbid`. The fixture logs in as 1001, while the other two
// are only used in sessions that a test opens for itself. A fight's frames name the attacker by
// the same numbers.
constexpr std::int64_t OWN_ROLE = 1001;
constexpr std::int64_t RECRUIT_ROLE = 1002;
constexpr std::int64_t NEWCOMER_ROLE = 1003;

// What the player holds, as the snapshot and the answers so far give it.
struct Records {
    // Ids in ascending order, which `strangers` relies on: the last element of `items` is the
    // greatest stack id held. Ids are added and never erased, so a mech spent as material in one
    // request still counts as held in the next.
    std::set<std::int64_t> mechs, pilots, pairs, pieces, items, stages;
    // By pilot id, in the order the record lists them. The order matters because the talent test
    // compares whole lists and expects a learnt talent at the end.
    std::map<std::int64_t, std::vector<std::int64_t>> talents;
    // By mech id, level first and experience second. A later record of the same mech overwrites
    // the entry, so a test that needs the login's figures must not let an answer's records in.
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> levelAndExp;
    // From mech id to the id of the pair it sits in; a mech without an entry has no pair yet.
    std::map<std::int64_t, std::int64_t> pairOfMech;
};

// Reads a numeric field by reflection, widened to 64 bits. The default index -1 reads a singular
// field, an index from 0 up reads that element of a repeated one, and the two must match the
// field, because protobuf reflection aborts on the wrong accessor. Types outside the switch,
// strings and enums among them, read as 0.
std::int64_t number(const Message& message, const FieldDescriptor& field, int index = -1) {
    const auto& reflection = *message.GetReflection();
    const bool listed = index >= 0;
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return listed ? reflection.GetRepeatedInt32(message, &field, index) : reflection.GetInt32(message, &field);
    case FieldDescriptor::CPPTYPE_INT64:
        return listed ? reflection.GetRepeatedInt64(message, &field, index) : reflection.GetInt64(message, &field);
    case FieldDescriptor::CPPTYPE_UINT32:
        return listed ? reflection.GetRepeatedUInt32(message, &field, index) : reflection.GetUInt32(message, &field);
    case FieldDescriptor::CPPTYPE_BOOL:
        return listed ? reflection.GetRepeatedBool(message, &field, index) : reflection.GetBool(message, &field);
    default:
        return 0;
    }
}

// Lists the same types as the switch in `number`, and the two must change together: a type
// accepted here but not read there would enter the id sets as 0.
bool isNumber(const FieldDescriptor& field) {
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_BOOL:
        return true;
    default:
        return false;
    }
}

// Reads a singular field by name, so the tests need no generated message classes. A name the
// message does not have reads as 0, the same as a number left at a zero default.
std::int64_t field(const Message& message, const std::string& name) {
    const FieldDescriptor* found = message.GetDescriptor()->FindFieldByName(name);
    return found == nullptr ? 0 : number(message, *found);
}

std::vector<std::int64_t> list(const Message& message, const std::string& name) {
    std::vector<std::int64_t> values;
    const FieldDescriptor* found = message.GetDescriptor()->FindFieldByName(name);
    // The null test has to come first in the condition, since `FieldSize` needs a real field. An
    // unknown name therefore gives an empty list. The field must be a repeated one.
    for (int i = 0; found != nullptr && i < message.GetReflection()->FieldSize(message, found); ++i) {
        values.push_back(number(message, *found, i));
    }
    return values;
}

// Calls `visit` with every record of the message, itself first, and the records below it.
template <typename Visit>
void eachRecord(const Message& message, Visit&& visit) {
    // A parent is visited before its children, in field order. The recursion passes `visit` on as
    // a plain reference, so one visitor object sees the whole tree and can collect into its
    // captures.
    visit(message);
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // `ListFields` returns only fields that are set, and repeated fields only when they have
    // elements. Sub-records the sender left out are therefore not visited, and nothing is read
    // from their defaults.
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* inner : fields) {
        if (inner->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (!inner->is_repeated()) {
            eachRecord(reflection.GetMessage(message, inner), visit);
            continue;
        }
        for (int i = 0; i < reflection.FieldSize(message, inner); ++i) {
            eachRecord(reflection.GetRepeatedMessage(message, inner, i), visit);
        }
    }
}

// Every whole number of the message and its records, as a request names them.
std::set<std::int64_t> numbersOf(const Message& message) {
    // The set does not keep which field a number came from: `nbattleid: 101 ncount: 3` gives {3,
    // 101}. Fields the request leaves unset add nothing.
    std::set<std::int64_t> numbers;
    eachRecord(message, [&](const Message& record) {
        std::vector<const FieldDescriptor*> fields;
        record.GetReflection()->ListFields(record, &fields);
        for (const FieldDescriptor* inner : fields) {
            if (!isNumber(*inner)) {
                continue;
            }
            if (!inner->is_repeated()) {
                numbers.insert(number(record, *inner));
            }
            // `is_repeated` guards the call of `FieldSize`, which accepts repeated fields only;
            // for a singular field the loop ends before its first step.
            for (int i = 0; inner->is_repeated() && i < record.GetReflection()->FieldSize(record, inner); ++i) {
                numbers.insert(number(record, *inner, i));
            }
        }
    });
    return numbers;
}

// A reply's id and its parsed body. The body is null when the catalogue makes no message for the
// id. It is shared so that a test can keep one nested record alive after the list of replies is
// gone.
struct Decoded {
    std::uint16_t id = 0;
    std::shared_ptr<Message> message;
};

// One player's session with the sandbox's own game server, every timed push sent at once
// (repeating ones once).
class Session {
public:
    // The catalogue has to be loaded before the two script sets, which are both built with it. The
    // check is an EXPECT because GoogleTest's ASSERT macros return from the function, which a
    // constructor does not allow.
    Session() {
        std::string error;
        m_catalogue = MessageCatalogue::load(testsupport::sourcePath("src/protocol/messages.json"), error);
        EXPECT_TRUE(m_catalogue) << error;
        const ScriptedReplies::Values values = {{"LOGIN_HOST", "127.0.0.1"},
                                                {"LOGIN_PORT", "7001"},
                                                {"GAME_HOST", "127.0.0.1"},
                                                {"GAME_PORT", "7002"}};
        // Both script sets get the same log and the same server time. One look at the log thus
        // covers the loading of both, and one change of the clock moves both.
        m_game = std::make_unique<ScriptedReplies>("game", testsupport::contentPath("sandbox/game"), *m_catalogue,
                                                   values, m_log, m_time);
        m_login = std::make_unique<ScriptedReplies>("login", testsupport::contentPath("sandbox/login"),
                                                    *m_catalogue, values, m_log, m_time);
    }

    // Read by `SetUp` before the first request, when it can only hold what building the two script
    // sets has written.
    const SandboxLog& log() const { return m_log; }
    const ScriptedReplies& game() const { return *m_game; }
    // The servers' time, set by the test.
    platform::ManualWallClock& clock() { return m_clock; }
    const MessageCatalogue& catalogue() const { return *m_catalogue; }

    // The request of that id read from protobuf text format, the fields it leaves out at their
    // defaults; null for a message without a body.
    std::unique_ptr<Message> request(std::uint16_t id, const std::string& text) const {
        // An empty class name marks a message without a body. Callers have to expect the null:
        // `ask` then sends an empty payload, and the fixture's `ask` takes the request as naming
        // no ids.
        if (m_catalogue->className(id).empty()) {
            return nullptr;
        }
        std::string error;
        auto message = m_catalogue->newMessage(id, error);
        EXPECT_NE(message, nullptr) << id << ": " << error;
        google::protobuf::TextFormat::Parser parser;
        // Lets a request text leave out required fields; without it the parser would reject a text
        // that names only the fields a test cares about.
        parser.AllowPartialMessage(true);
        if (message) {
            EXPECT_TRUE(parser.ParseFromString(text, message.get())) << id << " " << text;
        }
        return message;
    }

    // Takes the path a client's request takes: text to message, message to bytes, bytes to the
    // script's answer, and the answer's bytes back to messages. The session's one set of tallies
    // goes with each game request, and what earlier requests changed shows in later answers: a
    // second fight starts from the energy the first one left. A test that needs the snapshot's
    // figures opens a new session.
    std::vector<Decoded> ask(std::uint16_t id, const std::string& text) {
        const auto message = request(id, text);
        const auto payload = message ? vexar::ProtoCodec::encode(*message) : std::vector<std::uint8_t>{};
        return decoded(m_game->answer(id, payload, m_tallies));
    }

    std::vector<Decoded> logIn(std::int64_t role) { return ask(4102, "ndbid: " + std::to_string(role)); }

    // The login as the login window sends it: a typed account is its own account id, a
    // remembered one goes with none.
    std::vector<Decoded> logInAccount(const std::string& account, bool remembered = false) {
        // For "newcomer" typed, both fields hold "newcomer"; remembered, `strsnsid` is empty and
        // only `strname` tells who logs in.
        const auto message =
            request(4097, "strsnsid: \"" + (remembered ? "" : account) + "\" strname: \"" + account + "\"");
        // The login server gets fresh tallies for each login, so a login neither sees nor changes
        // the counts of the game session.
        Placeholders::Tallies tallies;
        return decoded(m_login->answer(4097, vexar::ProtoCodec::encode(*message), tallies));
    }

private:
    // Turns an answer into the flat list the tests search. A problem the script reports fails the
    // calling test here, so no test has to look for one itself.
    std::vector<Decoded> decoded(const ScriptedReplies::Answer& answer) {
        EXPECT_TRUE(answer.problems.empty()) << testing::PrintToString(answer.problems);
        std::vector<Decoded> replies;
        auto add = [&](const ScriptedReplies::Answer& part) {
            for (const auto& reply : part.replies) {
                std::string error;
                std::shared_ptr<Message> message = m_catalogue->newMessage(reply.id, error);
                // A reply without a message stays in the list with a null body, so `countOf` still
                // counts it. Code that walks all replies has to test for null before reading.
                if (message) {
                    EXPECT_TRUE(vexar::ProtoCodec::decode(reply.payload, *message).ok()) << reply.id;
                }
                replies.push_back({reply.id, message});
            }
        };
        add(answer);
        // Timed pushes go in after the answer's direct replies and without waiting for their
        // delay. When an id occurs in both, `first` finds the direct reply.
        for (const auto& push : answer.timed) {
            add(m_game->send(push, m_tallies));
        }
        return replies;
    }

    // The order of these members matters, since C++ initialises them from top to bottom and
    // destroys them in reverse. The catalogue, the log, the clock and the time come before the two
    // script sets built with them, and so also outlive them.
    std::optional<MessageCatalogue> m_catalogue;
    SandboxLog m_log;
    // The sample day at 12:10 of the servers' zone, in its noon war of the served schedule.
    platform::ManualWallClock m_clock{1798391400};
    // Needs `m_clock` declared above it. The war schedule comes from the served content, and the
    // clock's start lies 600 seconds after the noon war's begin of 1798390800, so a session starts
    // inside a war unless a test sets the clock.
    ServerTime m_time{m_clock, BossWars::served(testsupport::contentPath())};
    std::unique_ptr<ScriptedReplies> m_game;
    std::unique_ptr<ScriptedReplies> m_login;
    Placeholders::Tallies m_tallies;
};

// The pointer belongs to the list of replies and is valid only while that list lives, so callers
// keep the list in a variable. Null means that no reply has the id, or that the first one with it
// has no body.
const Message* first(const std::vector<Decoded>& replies, std::uint16_t id) {
    for (const auto& reply : replies) {
        if (reply.id == id) {
            return reply.message.get();
        }
    }
    return nullptr;
}

// Serves the checks that a push comes exactly once or not at all, which `first` cannot tell from
// several pushes of one id.
std::size_t countOf(const std::vector<Decoded>& replies, std::uint16_t id) {
    return static_cast<std::size_t>(
        std::count_if(replies.begin(), replies.end(), [id](const Decoded& reply) { return reply.id == id; }));
}

// Takes the records a reply holds or adds into the player's; false, with the reason, for a new
// record under an id the player already holds.
bool take(const Decoded& reply, Records& records, std::string& problem) {
    if (!reply.message) {
        return true;
    }
    // These three pushes bring records the player did not have, so an id already held is an error
    // there. In other replies a held id is just the record's newer state. For example, a 4201 with
    // pilot 2 fails when pilot 2 is held.
    const bool adds = reply.id == 4191 || reply.id == 4201 || reply.id == 4442;
    bool fresh = true;
    const auto hold = [&](std::set<std::int64_t>& held, std::int64_t id, const char* kind) {
        // A duplicate is noted but does not stop the visit, so the other records of the reply are
        // still taken. With several duplicates in one reply, `problem` keeps the last.
        if (adds && held.contains(id)) {
            problem = std::to_string(reply.id) + " adds " + kind + " " + std::to_string(id) + ", which the player holds";
            fresh = false;
        }
        held.insert(id);
    };
    // Records are recognised by their message type wherever they sit in the reply, so a mech
    // nested inside an answer is taken like one in the login snapshot. Pairs, items and stages go
    // straight into their sets: they are not checked for duplicates, even in the adding pushes.
    eachRecord(*reply.message, [&](const Message& record) {
        const std::string type = record.GetDescriptor()->name();
        if (type == "msgOrganism") {
            hold(records.mechs, field(record, "ndbid"), "mech");
            records.levelAndExp[field(record, "ndbid")] = {field(record, "nlevel"), field(record, "nexp")};
        } else if (type == "msgPilot") {
            hold(records.pilots, field(record, "npilotdbid"), "pilot");
            // Replaces the pilot's whole list, as the record carries all of the talents.
            records.talents[field(record, "npilotdbid")] = list(record, "vtalentids");
        } else if (type == "msgVexar") {
            records.pairs.insert(field(record, "ndbid"));
            records.pairOfMech[field(record, "norganismdbid")] = field(record, "ndbid");
        } else if (type == "msgComponent") {
            hold(records.pieces, field(record, "ndbid"), "piece");
        } else if (type == "msgItem") {
            records.items.insert(field(record, "nitemdbid"));
        } else if (type == "msgBattleInfo") {
            records.stages.insert(field(record, "nbattleid"));
        }
    });
    // This push opens stages as a bare list of ids without a stage record. After the first win of
    // 401 it holds 402, which from then on counts as the player's.
    if (reply.id == 4212) {
        for (const auto stage : list(*reply.message, "vactiveids")) {
            records.stages.insert(stage);
        }
    }
    return fresh;
}

// What each field names, for the fields that name the player's records.
enum class Kind { Mech, Pilot, Pair, Piece, Item, Stage, SchoolSlot, TrainingSlot };

// Decides whether a field names one of the player's records, from the field's name and, where one
// name has several meanings, also from the record's type or the reply's id. An empty result means
// `strangers` leaves the field unchecked, so a new id field has to be entered here to be covered.
std::optional<Kind> kindOf(std::uint16_t reply, const Message& record, const FieldDescriptor& named) {
    // These names mean the same in whatever reply they occur. The table is static because the
    // function runs for each numeric field of each reply, and it is built once.
    static const std::map<std::string, Kind> byName = {
        {"norganismdbid", Kind::Mech},  {"norgandbid", Kind::Mech},       {"ntargetorgandb", Kind::Mech},
        {"vmeterials", Kind::Mech},     {"nmeterialorgan", Kind::Mech},   {"npilotdbid", Kind::Pilot},
        {"nvexardbid", Kind::Pair},     {"ntrainvexar", Kind::Pair},      {"vvexarid", Kind::Pair},
        {"ncomponentdbid", Kind::Piece}, {"vmeterialdbids", Kind::Piece}, {"nitemdbid", Kind::Item},
    };
    const std::string type = record.GetDescriptor()->name();
    const std::string& name = named.name();
    // `ndbid` is a record's own id, so only the type of the record tells what it names. In types
    // other than these three it is not checked. The `std::optional(...)` wrapping gives the
    // branches a common type with `std::nullopt`.
    if (name == "ndbid") {
        return type == "msgOrganism" ? std::optional(Kind::Mech)
               : type == "msgVexar"  ? std::optional(Kind::Pair)
               : type == "msgComponent" ? std::optional(Kind::Piece)
                                        : std::nullopt;
    }
    // Stage names are checked in these replies only; an `nbattleid` in another reply is passed
    // over.
    const bool campaign = reply == 4113 || reply == 4116 || reply == 4187 || reply == 4188 || reply == 4212;
    if (campaign && (name == "nbattleid" || name == "nculbattleid")) {
        return Kind::Stage;
    }
    // `nindex` counts as a recruiting slot in these four replies alone, since the name by itself
    // does not say what is indexed.
    if (name == "nindex" && (reply == 4194 || reply == 4198 || reply == 4200 || reply == 4192)) {
        return Kind::SchoolSlot;
    }
    if (name == "ntrainindex") {
        return Kind::TrainingSlot;
    }
    const auto found = byName.find(name);
    return found == byName.end() ? std::nullopt : std::optional(found->second);
}

// Pilot 0 passes without a record, which the other kinds do not allow. The two slot kinds are not
// looked up in the records but checked against fixed ranges: 0 to 3 for the school and 0 to 5 for
// training. A slot 4 thus passes as a training slot and fails as a school slot.
bool holds(const Records& records, Kind kind, std::int64_t id) {
    switch (kind) {
    case Kind::Mech:
        return records.mechs.contains(id);
    case Kind::Pilot:
        return id == 0 || records.pilots.contains(id);
    case Kind::Pair:
        return records.pairs.contains(id);
    case Kind::Piece:
        return records.pieces.contains(id);
    case Kind::Item:
        return records.items.contains(id);
    case Kind::Stage:
        return records.stages.contains(id);
    case Kind::SchoolSlot:
        return id >= 0 && id < 4;
    case Kind::TrainingSlot:
        return id >= 0 && id < 6;
    }
    // Not reached for the listed kinds. The switch has no default, so a compiler that warns about
    // unhandled enumerators can point out a kind added later.
    return false;
}

// The ids of the reply's records that neither the player holds nor the request names.
std::vector<std::string> strangers(const Decoded& reply, const Records& records, const std::set<std::int64_t>& asked) {
    std::vector<std::string> found;
    // The three adding pushes are exempt because their ids are meant to be new, and `take` checks
    // those instead. Answer 4125 is exempt because seating a pilot in a mech without a pair makes
    // a new pair, whose id the player cannot hold yet.
    if (!reply.message || reply.id == 4191 || reply.id == 4201 || reply.id == 4442 || reply.id == 4125) {
        return found;
    }
    eachRecord(*reply.message, [&](const Message& record) {
        const auto& reflection = *record.GetReflection();
        std::vector<const FieldDescriptor*> fields;
        reflection.ListFields(record, &fields);
        for (const FieldDescriptor* inner : fields) {
            const auto kind = isNumber(*inner) ? kindOf(reply.id, record, *inner) : std::nullopt;
            if (!kind) {
                continue;
            }
            const bool opened = reply.id == 4212 && inner->name() == "vactiveids";
            const int count = inner->is_repeated() ? reflection.FieldSize(record, inner) : 1;
            for (int i = 0; i < count && !opened; ++i) {
                // The -1 picks the singular read in `number`, and `i` the element of a repeated
                // field; `count` is 1 for a singular field so that one loop serves both.
                const std::int64_t id = number(record, *inner, inner->is_repeated() ? i : -1);
                // The troop answer counts positions from 1, so its first entry is unused.
                const bool unusedFirst = inner->name() == "vvexarid" && i == 0 && id == 0;
                // The bag's change push also opens a new stack, under an id past every held one.
                const bool freshStack = reply.id == 4176 && *kind == Kind::Item &&
                                        (records.items.empty() || id > *records.items.rbegin());
                // An id passes if the player holds it, if the request named it, or by one of the
                // two exceptions above. A 4176 push with stack 514 passes as fresh while the held
                // stack ids all lie below 514. Once `take` has stored it, the next push for it
                // passes as held. This only works if the reply is checked before it is taken.
                if (!holds(records, *kind, id) && !asked.contains(id) && !unusedFirst && !freshStack) {
                    found.push_back(std::to_string(reply.id) + " " + record.GetDescriptor()->name() + "." +
                                    inner->name() + " = " + std::to_string(id));
                }
            }
        }
    });
    return found;
}

// A request for every script, naming the sample player's records, in the order a player might
// ask them; the variant scripts are asked right after the first request of their id.
const std::vector<std::pair<std::uint16_t, std::string>>& walk() {
    // All of these run in one session, so each request meets what the earlier ones changed. That
    // is why 4112 for stage 401 stands here twice: the first win opens a stage and the second does
    // not. A new script needs an entry here, or the walk's closing check fails. The list is static
    // and handed out by reference, so it is built once.
    static const std::vector<std::pair<std::uint16_t, std::string>> requests = {
        {20483, "nmode: 1 strcontent: \"hello\""},
        {4112, "nbattleid: 401"},
        {4112, "nbattleid: 401"},
        {4124, "npilotdbid: 2 norganismdbid: 2"},
        {4124, "npilotdbid: 4 norganismdbid: 4"},
        {4124, "npilotdbid: 5 norganismdbid: 4"},
        {4126, "nvexardbid: 105"},
        {4132, "nenemydbid: 30001"},
        {4134, "ncomponentdbid: 302"},
        {4140, "ntargetorgandb: 3 vmeterials: 8 vmeterials: 10"},
        {4149, "ntrainindex: 1 bflag: 0"},
        {4151, "ntrainindex: 0 ntrainvexardbid: 106 ntrainmode: 1"},
        {4158, "boperate: 0 npilotdbid: 3 nmode: 0 ncount: 1"},
        {4206, "npilotdbid: 2 ntalentid: 4101"},
        {4160, "npilotdbid: 2 ntalentid: 4101"},
        {4162, "npilotdbid: 2 ntalentid: 4102"},
        {4204, "npilotdbid: 2 noritalentid: 4102 ntartalentid: 4201"},
        {4166, "npilotdbid: 4"},
        {4168, "norgandbid: 8"},
        {4177, "ntrainindex: 0 bgold: 0"},
        {4179, ""},
        {4186, "nbattleid: 101 ncount: 3"},
        {4193, "nindex: 0"},
        {4197, "nindex: 2"},
        {4199, "nindex: 2 bflag: 1"},
        {4193, "nindex: 2"},
        {4202, "nitemid: 3003 ncount: 1"},
        {4216, ""},
        {4218, "nranktype: 1"},
        {4220, "ntitle: 4"},
        {4222, ""},
        {4225, ""},
        {4227, ""},
        {4229, ""},
        {4232, "ntaskid: 5"},
        {4238, "nbuildtype: 1 ntaketype: 0"},
        {4241, "ntroopid: 1 vvexarid: 101 vvexarid: 102"},
        {4246, "nitemid: 1 ncount: 2"},
        {4257, "ntask: 3"},
        {4259, "nchapterid: 1"},
        {4261, ""},
        {4268, "ngiftid: 1"},
        {4244, "bvip: 0"},
        {4522, ""},
        {4270, "nitemid: 3701"},
        {4275, "nminequality: 1"},
        {4285, "nminequality: 1"},
        {4278, "nminedbid: 1"},
        {4283, "nminedbid: 1"},
        {4290, ""},
        {4294, "nguilddbid: 7 ntype: 1 npage: 0"},
        {4308, "nguilddbid: 7 nbuildtype: 0"},
        {4304, "nguilddbid: 7 ndevotetype: 1 nparam: 0"},
        {4314, "nguilddbid: 7"},
        {4352, ""},
        {4358, "nid: 18"},
        {4292, "npage: 0"},
        {4297, "nguilddbid: 8"},
        {4306, "nguilddbid: 8"},
        {4299, "nguilddbid: 7 nmanagetype: 7 nmemberdbid: 0 strad: \"Onwards\""},
        {4288, "strname: \"Ab(1)\""},
        {4327, "nitemid: 3706"},
        {4329, "strkey: \"XY99zz00QQ\""},
        {4331, ""},
        {4347, "ntype: 0"},
        {4334, "ntileid: 16"},
        {4343, ""},
        {4380, "nheadid: 1205 strname: \"Ann\""},
        {4389, ""},
        {4391, ""},
        {4395, "ntype: 2"},
        {4397, ""},
        {4399, ""},
        {4404, ""},
        {4401, ""},
        {4421, "norgandbid: 1 ncomponenttype: 1 ncomponentdbid: 301"},
        {4423, "norgandbid: 9 nmeterialorgan: 1"},
        {4425, "nquality: 3 ncount: 1"},
        {4428, ""},
        {4432, "ncomponentdbid: 306"},
        {4434, "nmode: 1 nfloorid: 5"},
        {4436, ""},
        {4438, ""},
        {4440, ""},
        {4444, "nitemid: 4 nnum: 1"},
        {4446, "vmeterialdbids: 303 vmeterialdbids: 305"},
        {4448, "norgandbid: 7"},
        {4451, ""},
        {4453, "ncomponentdbid: 311"},
        {4455, ""},
        {4459, "ncrispid: 6102"},
        {4466, ""},
        {4468, ""},
        {4389, ""},
        {4470, "nbattleid: 1"},
        {4487, ""},
        {4489, ""},
        {4491, ""},
        {4480, ""},
        {4482, "nitemid: 2 nnum: 1"},
        {4476, "npos: 1 nvexardbid: 105"},
        {4478, "npos: 2"},
        {4484, "nitemid: 3701 ncount: 2"},
        {4495, "nitemid: 4 nnum: 1"},
        {4498, "strparam: \"QUJD\" strid: \"2_1001_1700000000000\""},
        {4500, ""},
        {4506, "vpioneers: 2001 vpioneers: 0 vpioneers: 2002"},
        {4502, "nauto: 2"},
        {4514, ""},
        {4516, "norgandbid: 1 npos: 1"},
        {4518, "norgandbid: 1 npos: 0"},
        {4520, "norgandbid: 1 npos: 1"},
    };
    return requests;
}

// The variant scripts of the game server: request id, field and value.
std::vector<std::tuple<std::uint16_t, std::string, std::string>> variants() {
    // A variant's file name carries its condition: `4112.nbattleid=104.txt` would give 4112,
    // "nbattleid" and "104". `stem` drops the extension, the first dot ends the id, and the first
    // equals sign ends the field name.
    std::vector<std::tuple<std::uint16_t, std::string, std::string>> found;
    for (const auto& item : std::filesystem::directory_iterator(testsupport::contentPath("sandbox/game"))) {
        const std::string name = item.path().stem().string();
        const auto dot = name.find('.');
        const auto equals = name.find('=');
        // Plain scripts have no equals sign and are skipped. 4102 is the login that `SetUp` has
        // already made, and asking one of its variants would log in again in the middle of the
        // walk. The part before the dot has to start with digits, since `std::stoi` throws
        // otherwise.
        if (dot != std::string::npos && equals != std::string::npos && name.substr(0, dot) != "4102") {
            found.emplace_back(static_cast<std::uint16_t>(std::stoi(name.substr(0, dot))),
                               name.substr(dot + 1, equals - dot - 1), name.substr(equals + 1));
        }
    }
    // A directory iterator gives its entries in no fixed order. As the variants share one session
    // and change its state, sorting keeps the run the same on every machine. Values compare as
    // text, so "10" comes before "9".
    std::sort(found.begin(), found.end());
    return found;
}

// The request text with the field set to the value, as a variant's script is chosen by it.
std::string withField(const Session& session, std::uint16_t id, const std::string& text, const std::string& name,
                      const std::string& value) {
    // The id must belong to a message with a body, because `request` gives null for one without.
    // The value is merged into the parsed message and not appended to the text, as the text parser
    // rejects a singular field given twice while a merge overwrites it. `nbattleid: 401` merged
    // with 104 prints as `nbattleid: 104`. For a repeated field the value would join the list.
    auto message = session.request(id, text);
    const FieldDescriptor* named = message->GetDescriptor()->FindFieldByName(name);
    // Protobuf text format wants strings in quotes and numbers without. An unknown name counts as
    // unquoted, and the merge below then fails the test with that name.
    const bool quoted = named != nullptr && named->cpp_type() == FieldDescriptor::CPPTYPE_STRING;
    EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(name + ": " + (quoted ? "\"" + value + "\"" : value),
                                                              message.get()))
        << id << " " << name;
    std::string printed;
    google::protobuf::TextFormat::PrintToString(*message, &printed);
    return printed;
}

class SampleWorldTest : public testing::Test {
protected:
    // The log is checked first, so a script set that logged something while loading stops the test
    // before it can give misleading answers. The login then fills the records. Its replies go
    // through `take` only, since nothing is held yet that `strangers` could compare them with.
    void SetUp() override {
        ASSERT_TRUE(session.log().lines().empty()) << testing::PrintToString(session.log().lines());
        for (const auto& reply : session.logIn(OWN_ROLE)) {
            std::string problem;
            ASSERT_TRUE(take(reply, records, problem)) << problem;
        }
        // Guards the tests that loop over the records: with an empty snapshot their loops would
        // run no checks and still pass.
        ASSERT_FALSE(records.mechs.empty());
        ASSERT_FALSE(records.pilots.empty());
    }

    // The answer to the request, checked against the records, which then take what it adds.
    std::vector<Decoded> ask(std::uint16_t id, const std::string& text) {
        // Tests call this version when an answer's records should count as held afterwards. They
        // call `session.ask` directly when the records must stay as they are for a later
        // comparison.
        const auto replies = session.ask(id, text);
        const auto request = session.request(id, text);
        const auto asked = request ? numbersOf(*request) : std::set<std::int64_t>{};
        // The replies are handled one by one, in the order they come, so a record added by one
        // push is known when the next one names it. Within a reply the check has to come before
        // `take`; the other way round, the reply's own records would make their ids held and the
        // check could not fail for them.
        for (const auto& reply : replies) {
            for (const auto& stranger : strangers(reply, records, asked)) {
                ADD_FAILURE() << id << " { " << text << " }: " << stranger << " is not the player's";
            }
            std::string problem;
            EXPECT_TRUE(take(reply, records, problem)) << id << " { " << text << " }: " << problem;
        }
        return replies;
    }

    Session session;
    Records records;
};

TEST_F(SampleWorldTest, EveryScriptAnswersWithThePlayersOwnRecordsOrWhatTheRequestNamed) {
    const auto allVariants = variants();
    std::set<std::uint16_t> asked;
    for (const auto& [id, text] : walk()) {
        // `insert(...).second` is true only when the id was not in the set, so an id that the walk
        // lists several times has its variants asked once.
        const bool firstOfItsId = asked.insert(id).second;
        ask(id, text);
        for (const auto& [variantId, name, value] : allVariants) {
            if (firstOfItsId && variantId == id) {
                // The variant gets the same request text with just its deciding field changed.
                // What the request names beyond that field is still the sample player's own.
                ask(id, withField(session, id, text, name, value));
            }
        }
    }
    // The reverse check: each id the game server has a script for must have been asked. 4102 is
    // excused because `SetUp` asks it, so a script added without a line in `walk` fails here.
    for (const auto id : session.game().scriptedIds()) {
        EXPECT_TRUE(id == 4102 || asked.contains(id)) << "the walk asks nothing of the script of " << id;
    }
}

TEST_F(SampleWorldTest, TalentAnswersKeepThePilotsOtherTalents) {
    // The requests go out through `session.ask`, so `records.talents` stays as the login gave it.
    // Each answer is compared with that list, and talent changes are not expected to add up from
    // one request to the next: 30101 of pilot 1 is upgraded, then used in 4162 and then replaced,
    // each time starting from the login's talents.
    const std::vector<std::pair<std::uint16_t, std::string>> requests = {
        {4160, "npilotdbid: 1 ntalentid: 30101"}, {4160, "npilotdbid: 1 ntalentid: 30201"},
        {4160, "npilotdbid: 3 ntalentid: 30301"}, {4160, "npilotdbid: 6 ntalentid: 30205"},
        {4162, "npilotdbid: 1 ntalentid: 30101"}, {4162, "npilotdbid: 1 ntalentid: 30201"},
        {4162, "npilotdbid: 3 ntalentid: 30301"}, {4162, "npilotdbid: 6 ntalentid: 30205"},
        {4204, "npilotdbid: 1 noritalentid: 30101 ntartalentid: 4201"},
        {4204, "npilotdbid: 1 noritalentid: 30201 ntartalentid: 4201"},
        {4204, "npilotdbid: 3 noritalentid: 30301 ntartalentid: 4201"},
        {4204, "npilotdbid: 6 noritalentid: 30205 ntartalentid: 4201"},
        {4206, "npilotdbid: 1 ntalentid: 4301"}, {4206, "npilotdbid: 2 ntalentid: 4301"},
        {4206, "npilotdbid: 3 ntalentid: 4301"}, {4206, "npilotdbid: 6 ntalentid: 4301"},
    };
    const std::map<std::uint16_t, std::uint16_t> answers = {{4160, 4161}, {4162, 4163}, {4204, 4205}, {4206, 4207}};
    for (const auto& [id, text] : requests) {
        const auto request = session.request(id, text);
        const std::int64_t pilot = field(*request, "npilotdbid");
        // The talent the request acts on; only 4204 names it in another field, because it carries
        // both the old and the new one.
        const std::int64_t replaced = field(*request, id == 4204 ? "noritalentid" : "ntalentid");
        const auto replies = session.ask(id, text);
        const Message* answer = first(replies, answers.at(id));
        ASSERT_NE(answer, nullptr) << text;
        EXPECT_EQ(field(*answer, "nret"), 0) << text;
        EXPECT_EQ(field(*answer, "npilotdbid"), pilot) << text;
        // `at` throws if the snapshot has no such pilot, so a wrong pilot number in the table
        // cannot pass as an empty list.
        std::vector<std::int64_t> expected = records.talents.at(pilot);
        for (auto& talent : expected) {
            // An upgrade adds one to the talent's id: 30101 becomes 30102 in the same place. 4204
            // puts the new talent in the place of the old one. 4162 matches neither branch, so its
            // answer must repeat the list unchanged.
            if (talent == replaced && id == 4160) {
                talent += 1;
            } else if (talent == replaced && id == 4204) {
                talent = field(*request, "ntartalentid");
            }
        }
        // A learnt talent comes last; `replaced` holds the new talent's id here, as 4206 names it
        // in `ntalentid`.
        if (id == 4206) {
            expected.push_back(replaced);
        }
        EXPECT_EQ(list(*answer, "vtalentid"), expected) << id << " { " << text << " }";
    }
}

TEST_F(SampleWorldTest, SeatingFilesThePilotUnderTheMechsOwnPair) {
    for (const auto& [mech, pair] : records.pairOfMech) {
        const auto replies = ask(4124, "npilotdbid: 5 norganismdbid: " + std::to_string(mech));
        const Message* answer = first(replies, 4125);
        ASSERT_NE(answer, nullptr);
        const Message& seated = answer->GetReflection()->GetMessage(*answer, answer->GetDescriptor()->FindFieldByName("tvexar"));
        EXPECT_EQ(field(seated, "ndbid"), pair) << "mech " << mech;
        EXPECT_EQ(field(seated, "npilotdbid"), 5);
    }
    // Uses `session.ask` so that the new pair does not enter the records. The check that its id is
    // not held would otherwise fail on the answer itself. The -1 stands for a missing answer.
    const auto pairId = [&](std::int64_t mech) {
        const auto replies = session.ask(4124, "npilotdbid: 4 norganismdbid: " + std::to_string(mech));
        const Message* answer = first(replies, 4125);
        return answer ? field(answer->GetReflection()->GetMessage(*answer, answer->GetDescriptor()->FindFieldByName("tvexar")), "ndbid")
                      : -1;
    };
    const std::int64_t unpaired = 4;
    // The rest of the test only means something for a mech without a pair, so a change of the
    // sample that gives mech 4 one stops the test here.
    ASSERT_FALSE(records.pairOfMech.contains(unpaired));
    const std::int64_t fresh = pairId(unpaired);
    EXPECT_FALSE(records.pairs.contains(fresh)) << "a mech without a pair gets a new one";
    EXPECT_NE(fresh, 0);
    // The same mech has to keep the id it was given, or each seating would leave another pair
    // behind; a different mech must not share it.
    EXPECT_EQ(pairId(unpaired), fresh) << "seating again changes that pair";
    EXPECT_NE(pairId(5), fresh) << "another mech, another pair";
}

TEST_F(SampleWorldTest, AnAbsorbingMechKeepsItsOwnLevelAndExperience) {
    // Each mech of the snapshot takes its turn as the target, so an answer with one fixed mech's
    // figures would fail for the others. `session.ask` leaves the map being walked untouched.
    for (const auto& [mech, levelAndExp] : records.levelAndExp) {
        const auto replies = session.ask(4140, "ntargetorgandb: " + std::to_string(mech) + " vmeterials: 8");
        const Message* answer = first(replies, 4141);
        ASSERT_NE(answer, nullptr);
        const Message& target =
            answer->GetReflection()->GetMessage(*answer, answer->GetDescriptor()->FindFieldByName("torganism"));
        EXPECT_EQ(field(target, "ndbid"), mech);
        EXPECT_EQ(std::make_pair(field(target, "nlevel"), field(target, "nexp")), levelAndExp) << "mech " << mech;
    }
}

TEST_F(SampleWorldTest, EachRecruitIsANewPilotTheSlotOffered) {
    // The added pilot's record, kept with the push that holds it.
    const auto recruit = [&](int slot) -> std::shared_ptr<const Message> {
        // Goes through the fixture's `ask`, so each added pilot is also taken into the records,
        // and a second one under the same id is reported there as well.
        for (const auto& reply : ask(4193, "nindex: " + std::to_string(slot))) {
            if (reply.id == 4201) {
                const Message& pilot = reply.message->GetReflection()->GetMessage(
                    *reply.message, reply.message->GetDescriptor()->FindFieldByName("tpilot"));
                // This constructor of `shared_ptr` points at the nested pilot while sharing
                // ownership of the whole push. A bare pointer to the pilot would dangle once the
                // list of replies is destroyed at the end of the loop.
                return std::shared_ptr<const Message>(reply.message, &pilot);
            }
        }
        ADD_FAILURE() << "no pilot added from slot " << slot;
        return nullptr;
    };
    const auto firstRecruit = recruit(0);
    ASSERT_TRUE(firstRecruit);
    EXPECT_EQ(field(*firstRecruit, "npilotid"), 1312) << "the sample's SS offer";
    EXPECT_EQ(field(*firstRecruit, "epilotquality"), 5);
    EXPECT_EQ(list(*firstRecruit, "vtalentids"), std::vector<std::int64_t>{30110});
    const std::int64_t firstId = field(*firstRecruit, "npilotdbid");

    // The slot is used up by the first recruit, so a new offer is asked for before recruiting
    // again. The 4200 answer tells which pilot is now offered, and the second recruit is compared
    // with it.
    ask(4197, "nindex: 0");
    const auto offer = ask(4199, "nindex: 0 bflag: 1");
    ASSERT_NE(first(offer, 4200), nullptr);
    const auto secondRecruit = recruit(0);
    ASSERT_TRUE(secondRecruit);
    // The same slot gives two pilots that are separate records, so the record id must differ even
    // if the same kind of pilot were offered twice.
    EXPECT_NE(field(*secondRecruit, "npilotdbid"), firstId) << "two recruits, two ids";
    EXPECT_EQ(field(*secondRecruit, "npilotid"), field(*first(offer, 4200), "npilotid")) << "the offer made";
    EXPECT_EQ(field(*secondRecruit, "epilotquality"), 3);
}

// A level gift adds the mechs, pieces and pilots its row of the level-gift table holds (the
// currencies and bag items come by the gift's own record), each by its push.
TEST_F(SampleWorldTest, EachLevelGiftAddsTheMechsPiecesAndPilotsItHolds) {
    using Ids = std::multiset<std::int64_t>;
    // Multisets, because a gift may hold the same thing twice and the order of the pushes does not
    // matter. The expected numbers are the kinds of the things and not their record ids, which are
    // new for each one given.
    const struct {
        int gift;
        Ids mechs;
        Ids pieces;
        Ids pilots;
    } cases[] = {
        {4205, {}, {2001, 2002}, {1001}},
        {4210, {102}, {2101}, {}},
    };
    for (const auto& c : cases) {
        Ids mechs;
        Ids pieces;
        Ids pilots;
        // Searches all replies to the claim for records of the three types, so a push too many
        // fails the comparison just like a missing one. Gift 4210 must give one mech and one
        // piece, and no pilot.
        for (const auto& reply : ask(4268, "ngiftid: " + std::to_string(c.gift))) {
            if (!reply.message) {
                continue;
            }
            eachRecord(*reply.message, [&](const Message& record) {
                const std::string type = record.GetDescriptor()->name();
                if (type == "msgOrganism") {
                    mechs.insert(field(record, "nid"));
                } else if (type == "msgComponent") {
                    pieces.insert(field(record, "nid"));
                } else if (type == "msgPilot") {
                    pilots.insert(field(record, "npilotid"));
                }
            });
        }
        EXPECT_EQ(mechs, c.mechs) << "gift " << c.gift;
        EXPECT_EQ(pieces, c.pieces) << "gift " << c.gift;
        EXPECT_EQ(pilots, c.pilots) << "gift " << c.gift;
    }
}

TEST_F(SampleWorldTest, AStageWonForTheFirstTimeOpensTheNextAndFightsCostTheirEnergy) {
    // The -1 for an answer without an energy push cannot equal an expected balance, so a fight
    // that forgets to report its cost fails.
    const auto energyAfter = [](const std::vector<Decoded>& replies) {
        const Message* energy = first(replies, 4236);
        return energy ? field(*energy, "nenergy") : -1;
    };
    // The fights below share one session and the energy runs down through them: 60, 54 and 48
    // after two wins of 401, 42 after stage 101, 30 after the lost stage 104, and 6 after two
    // sweeps at 12 each. Inserting a fight shifts all the later figures.
    const auto firstWin = ask(4112, "nbattleid: 401");
    ASSERT_EQ(countOf(firstWin, 4212), 1u);
    EXPECT_EQ(list(*first(firstWin, 4212), "vactiveids"), std::vector<std::int64_t>{402});
    EXPECT_EQ(field(*first(firstWin, 4113), "nfightret"), 0);
    EXPECT_EQ(energyAfter(firstWin), 54) << "the snapshot's 60, less a normal stage's 6";
    ASSERT_NE(first(firstWin, 4183), nullptr);
    // Ties two pushes together: the new balance must be the snapshot's silver plus what the award
    // says was won.
    EXPECT_EQ(field(*first(firstWin, 4183), "nsilver"), 120000 + field(*first(firstWin, 4116), "naddsilver"));

    // The same request again: the stage opens only once, while the energy is charged each time.
    const auto again = ask(4112, "nbattleid: 401");
    EXPECT_EQ(countOf(again, 4212), 0u) << "won before: nothing opens";
    EXPECT_EQ(energyAfter(again), 48);

    const auto won = ask(4112, "nbattleid: 101");
    EXPECT_EQ(countOf(won, 4212), 0u) << "a stage the snapshot has won";

    const auto lost = ask(4112, "nbattleid: 104");
    EXPECT_EQ(field(*first(lost, 4113), "nfightret"), 1) << "the sample's losing stage";
    EXPECT_EQ(countOf(lost, 4116), 0u) << "no award";
    EXPECT_EQ(countOf(lost, 4212), 0u);
    EXPECT_EQ(energyAfter(lost), 30) << "a legend stage costs 12";

    const auto swept = ask(4186, "nbattleid: 203 ncount: 2");
    EXPECT_EQ(energyAfter(swept), 6) << "two rounds of an elite stage";
    ASSERT_NE(first(swept, 4183), nullptr);
    // 120000 + 2400 + 600 = 123000. The lost fight adds nothing, and the balance in the push is
    // the total so far, not the sweep's share.
    EXPECT_EQ(field(*first(swept, 4183), "nsilver"), 120000 + 3 * 800 + 2 * 300) << "three wins' and two rounds' silver";
    EXPECT_EQ(field(*first(swept, 4183), "ngold"), 500) << "gold untouched";
}

TEST_F(SampleWorldTest, TheNewPlayersHaveTheFirstStageToWin) {
    // A session and records of their own, since the fixture's are already those of the own player.
    Session recruit;
    Records held;
    for (const auto& reply : recruit.logIn(RECRUIT_ROLE)) {
        std::string problem;
        EXPECT_TRUE(take(reply, held, problem)) << problem;
    }
    // The whole set is compared, so a new player with any further stage open would fail. The own
    // player has already won 101, and there the same fight opens nothing.
    EXPECT_EQ(held.stages, std::set<std::int64_t>{101}) << "the stage list of a new player";
    EXPECT_FALSE(held.mechs.empty()) << "a mech to fight with";
    EXPECT_EQ(held.pairOfMech.size(), 1u) << "in the main troop";
    const auto win = recruit.ask(4112, "nbattleid: 101");
    ASSERT_EQ(countOf(win, 4212), 1u);
    EXPECT_EQ(list(*first(win, 4212), "vactiveids"), std::vector<std::int64_t>{102});

    Session newcomer;
    // Follows the two steps of a real start: the account login gives the role's id, and the game
    // login then uses it.
    const auto roles = newcomer.logInAccount("newcomer");
    ASSERT_EQ(roles.size(), 1u);
    const Message& role = roles[0].message->GetReflection()->GetRepeatedMessage(
        *roles[0].message, roles[0].message->GetDescriptor()->FindFieldByName("vroles"), 0);
    EXPECT_EQ(field(role, "nroledbid"), NEWCOMER_ROLE);
    const auto entered = newcomer.logIn(NEWCOMER_ROLE);
    ASSERT_NE(first(entered, 4103), nullptr);
    EXPECT_EQ(field(*first(entered, 4103), "nheadid"), 0) << "no head: character creation opens";
    EXPECT_EQ(field(*first(entered, 4103), "nplayerdbid"), NEWCOMER_ROLE);
    EXPECT_NE(first(entered, 4110), nullptr);
}

// Each gift-list push replaces both of the client's lists, so each must hold every gift reached and
// claimed so far, whatever came between: claims, a top-up, a red packet.
TEST_F(SampleWorldTest, EveryGiftListHoldsEveryClaimSoFarAndTheTiersATopUpReaches) {
    using Ids = std::vector<std::int64_t>;
    // One request can bring several 4267 pushes, and as each replaces the one before, the last is
    // what counts.
    const auto lists = [](const std::vector<Decoded>& replies) {
        const Message* last = nullptr;
        for (const auto& reply : replies) {
            last = reply.id == 4267 ? reply.message.get() : last;
        }
        EXPECT_NE(last, nullptr) << "a gift-list push";
        return last ? std::make_pair(list(*last, "vgiftids"), list(*last, "vawardedgiftids")) : std::make_pair(Ids{}, Ids{});
    };
    // The steps run in one session and build on each other, so their order is part of the test.
    // The lists are compared as ordered lists: claiming 102 after 121 has to give {70, 102, 121,
    // 4203}, ascending and not in the order of the claims. A claimed gift may stay among those
    // reached, as 70 does.
    const struct {
        std::uint16_t id;
        std::string request;
        Ids reached;
        Ids claimed;
    } steps[] = {
        {4268, "ngiftid: 4203", {70}, {4203}},
        {4268, "ngiftid: 70", {70}, {70, 4203}},
        {4466, "", {1, 2, 70, 101, 102, 121, 122}, {70, 4203}},
        {4268, "ngiftid: 121", {1, 2, 70, 101, 102, 122}, {70, 121, 4203}},
        {4268, "ngiftid: 102", {1, 2, 70, 101, 102, 122}, {70, 102, 121, 4203}},
        {4268, "ngiftid: 4205", {1, 2, 70, 101, 102, 122}, {70, 102, 121, 4203, 4205}},
    };
    for (const auto& step : steps) {
        const auto [reached, claimed] = lists(session.ask(step.id, step.request));
        EXPECT_EQ(reached, step.reached) << step.id << " " << step.request;
        EXPECT_EQ(claimed, step.claimed) << step.id << " " << step.request;
    }
}

// The boss answers name the war of the served schedule at the servers' time: inside a war the
// first entry of a login is taken with the war's own begin, a later one refused; between wars
// every entry is refused with the next war's begin; the ranking has the war open only while it
// runs, and the last war's award as claimed once it is.
TEST_F(SampleWorldTest, TheBossAnswersFollowTheWarOfTheServedSchedule) {
    // 27 December 2026, 12:00 and 20:00 in the servers' zone (UTC-5).
    constexpr std::int64_t noonWar = 1798390800;
    // 28800 seconds after noon, so 1798419600; the next day's noon war begins at 1798477200.
    constexpr std::int64_t eveningWar = noonWar + 8 * 3600;
    constexpr std::int64_t nextNoonWar = noonWar + 24 * 3600;
    // The entry's result, begin and next boss; the ranking's open and claimed flags.
    using Entry = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    using Ranking = std::pair<std::int64_t, std::int64_t>;
    // A result of 0 means the entry was taken and 11 that it was refused. The begin is that of the
    // running war, or of the next one when none runs, and the third value is the war after that.
    const auto entry = [&] {
        const auto replies = ask(4389, "");
        EXPECT_EQ(countOf(replies, 4390), 1u);
        const Message* reply = first(replies, 4390);
        return reply ? Entry(field(*reply, "nret"), field(*reply, "nbegintime"), field(*reply, "nnextbossbegintime"))
                     : Entry();
    };
    // The ranking is asked with 4399 but comes back as reply 4393.
    const auto ranking = [&] {
        const auto replies = ask(4399, "");
        const Message* reply = first(replies, 4393);
        return reply ? Ranking(field(*reply, "bopen"), field(*reply, "bawarded")) : Ranking();
    };

    // One second early, the entry must be refused and already name the noon war. The refusal does
    // not use up the login's one entry, which is still taken when the war begins.
    session.clock().set(static_cast<double>(noonWar - 1));
    ask(4468, "");
    EXPECT_EQ(entry(), Entry(11, noonWar, eveningWar)) << "a second before the war";
    EXPECT_EQ(ranking(), Ranking(0, 0));
    session.clock().set(static_cast<double>(noonWar));
    EXPECT_EQ(ranking(), Ranking(1, 0)) << "at the war's start";
    EXPECT_EQ(entry(), Entry(0, noonWar, eveningWar));
    // The war's last second and the one after it: a war that begins at t runs from t up to, but
    // not including, t + 1800. At + 1799 the refusal still names the noon war because it runs, and
    // at + 1800 the answer moves on to the evening war.
    session.clock().set(static_cast<double>(noonWar + 1799));
    EXPECT_EQ(entry(), Entry(11, noonWar, eveningWar)) << "entered once a login";
    session.clock().set(static_cast<double>(noonWar + 1800));
    EXPECT_EQ(ranking(), Ranking(0, 0)) << "at the war's end";
    EXPECT_EQ(entry(), Entry(11, eveningWar, nextNoonWar));
    // Claims the award of the war that has just ended; until then the ranking shows it as
    // unclaimed.
    ask(4404, "");
    EXPECT_EQ(ranking(), Ranking(0, 1)) << "the award claimed";

    session.clock().set(static_cast<double>(eveningWar + 60));
    // Asked again to stand for the next login. Without it the entry below would be the second of
    // the same login and be refused, even though another war is running.
    ask(4468, "");
    EXPECT_EQ(entry(), Entry(0, eveningWar, nextNoonWar)) << "the next login, in the evening war";
}

// A remembered account's login names the account only by its name: no account id is kept between
// starts of the client.
TEST_F(SampleWorldTest, EveryAccountLogsIntoItsOwnRoleWhetherTypedOrRemembered) {
    const std::vector<std::pair<std::string, std::int64_t>> accounts = {
        {"pilot7", 1001}, {"recruit", RECRUIT_ROLE}, {"newcomer", NEWCOMER_ROLE}, {"miner", 1004}, {"founder", 1005}};
    for (const auto& [account, roleId] : accounts) {
        for (const bool remembered : {false, true}) {
            // Each login gets new servers, so no account profits from the one before. The name
            // hides the fixture's session, which is already logged in as the own player.
            Session session;
            const auto roles = session.logInAccount(account, remembered);
            ASSERT_EQ(roles.size(), 1u) << account;
            const Message& role = roles[0].message->GetReflection()->GetRepeatedMessage(
                *roles[0].message, roles[0].message->GetDescriptor()->FindFieldByName("vroles"), 0);
            EXPECT_EQ(field(role, "nroledbid"), roleId) << account << (remembered ? " remembered" : " typed");
        }
    }
}

} // namespace

// What a gift, a task or a levy gives and what strengthening, advancing, the levy and a gold
// inspire cost comes back as the player's new gold and silver (and energy), as the server's pushes
// bring every balance: the client changes none itself. Each case starts from the snapshot's 500
// gold, 120000 silver and 60 energy.
TEST_F(SampleWorldTest, CostsAndAwardsComeBackAsThePlayersNewBalances) {
    // Kept under a name because two cases use it: one levy alone, and two in a row to show the
    // rising price.
    const struct Request {
        std::uint16_t id;
        std::string text;
    } levy{4238, "nbuildtype: 1 ntaketype: 0"};
    // Each case gives its requests and the balances after the last one. The first levy costs 10
    // gold and brings 42000 silver; the second costs 20 and brings 42840, which makes 470 gold and
    // 204840 silver. Strengthening piece 306 twice costs 900 and then 1200 silver, leaving 117900.
    const struct {
        std::vector<Request> requests;
        std::int64_t gold;
        std::int64_t silver;
        std::int64_t energy;
    } cases[] = {
        {{{4268, "ngiftid: 4203"}}, 550, 125000, 60},
        {{{4268, "ngiftid: 4203"}, {4268, "ngiftid: 4205"}, {4268, "ngiftid: 4210"}}, 730, 143000, 60},
        {{{4232, "ntaskid: 5"}}, 500, 120500, 80},
        {{{4232, "ntaskid: 102"}}, 600, 120000, 60},
        {{{4232, "ntaskid: 3"}}, 500, 120000, 60},
        {{{4134, "ncomponentdbid: 302"}}, 500, 120000 - 300 * 4, 60},
        {{{4134, "ncomponentdbid: 306"}, {4134, "ncomponentdbid: 306"}}, 500, 120000 - 450 * 2 - 600 * 2, 60},
        {{{4134, "ncomponentdbid: 300"}}, 500, 120000 - 600 * 2, 60},
        {{{4423, "norgandbid: 1 nmeterialorgan: 9"}}, 500, 120000 - 20000, 60},
        {{levy}, 490, 162000, 60},
        {{levy, levy}, 470, 162000 + 42840, 60},
        {{{4395, "ntype: 2"}}, 490, 120000, 60},
        {{{4395, "ntype: 1"}}, 500, 120000, 60},
        {{{4244, "bvip: 1"}}, 510, 125000, 60},
        {{{4244, "bvip: 0"}}, 500, 120500, 60},
        {{{4268, "ngiftid: 71"}}, 700, 130000, 60},
        {{{4268, "ngiftid: 70"}}, 600, 125000, 60},
        {{{4329, "strkey: \"AB12cd34EF\""}}, 550, 130000, 60},
    };
    // A new session for each case, as costs and awards carry over within one and each case is
    // reckoned from the snapshot.
    for (const auto& c : cases) {
        Session player;
        player.logIn(OWN_ROLE);
        // The starting balances stand until a push changes them, as they would in the client. A
        // case whose requests move nothing passes without any push.
        std::int64_t gold = 500;
        std::int64_t silver = 120000;
        std::int64_t energy = 60;
        std::string asked;
        for (const auto& [id, text] : c.requests) {
            asked += std::to_string(id) + " { " + text + " } ";
            const auto replies = player.ask(id, text);
            // The pushes carry totals and not differences, so they are stored and not added. Gold
            // and silver come together in 4183, energy on its own in 4236, and an answer may hold
            // either, both or neither.
            if (const Message* money = first(replies, 4183)) {
                gold = field(*money, "ngold");
                silver = field(*money, "nsilver");
            }
            if (const Message* power = first(replies, 4236)) {
                energy = field(*power, "nenergy");
            }
        }
        EXPECT_EQ(gold, c.gold) << asked;
        EXPECT_EQ(silver, c.silver) << asked;
        EXPECT_EQ(energy, c.energy) << asked;
    }
}

// A won fight gives what the player's level still lacks: the client counts one level a fight at
// most, so more would leave the experience bar over full.
TEST_F(SampleWorldTest, AWonFightGivesTheExperienceTheLevelStillLacks) {
    // Returns the experience the award push names, or -1 if the fight brought no award, which
    // matches no expected gain.
    const auto gained = [](Session& player, std::int64_t stage) {
        const auto replies = player.ask(4112, "nbattleid: " + std::to_string(stage));
        const Message* award = first(replies, 4116);
        return award ? field(*award, "naddexp") : -1;
    };
    // The own player stands at 4200 with the level ending at 4500, so the first win gives 300.
    // Each win completes a level, so the next ones give a whole level's worth: 5200 - 4500 = 700
    // and 5950 - 5200 = 750. The recruit starts with 100 still to gain.
    const struct {
        std::int64_t role;
        std::vector<std::int64_t> gains;
    } cases[] = {
        {OWN_ROLE, {4500 - 4200, 5200 - 4500, 5950 - 5200}},
        {RECRUIT_ROLE, {100, 150, 200}},
    };
    for (const auto& c : cases) {
        Session player;
        player.logIn(c.role);
        std::vector<std::int64_t> gains;
        for (std::size_t fight = 0; fight < c.gains.size(); ++fight) {
            gains.push_back(gained(player, 101));
        }
        EXPECT_EQ(gains, c.gains) << "role " << c.role;
    }
}

// The guild shop takes the entry's price from the member's contribution, and refuses an entry
// the contribution does not cover, spending nothing.
TEST_F(SampleWorldTest, TheGuildShopSpendsTheContributionItHasAndNoMore) {
    // Starting at 1200, entry 2 is refused with 12. Entry 3 costs 800 and leaves 400, which no
    // longer covers it a second time. Entry 5 then takes 300 and entry 6 takes 30, leaving 70.
    const struct {
        int entry;
        std::int64_t answer;
        std::int64_t contribution;
    } steps[] = {
        {2, 12, 1200}, {3, 0, 400}, {3, 12, 400}, {5, 0, 100}, {6, 0, 70},
    };
    std::int64_t contribution = 1200;
    for (const auto& step : steps) {
        const auto replies = ask(4482, "nitemid: " + std::to_string(step.entry) + " nnum: 1");
        ASSERT_NE(first(replies, 4483), nullptr);
        EXPECT_EQ(field(*first(replies, 4483), "nret"), step.answer) << "entry " << step.entry;
        // A refusal sends no member list, so the figure from the last purchase stays and is
        // compared again. The own player is read as the first member of the list.
        if (const Message* membership = first(replies, 4296)) {
            const Message& own = membership->GetReflection()->GetRepeatedMessage(
                *membership, membership->GetDescriptor()->FindFieldByName("vmember"), 0);
            contribution = field(own, "nguilddevote");
        }
        // Exactly one member list for a purchase and none for a refusal.
        EXPECT_EQ(countOf(replies, 4296), step.answer == 0 ? 1u : 0u) << "entry " << step.entry;
        EXPECT_EQ(contribution, step.contribution) << "entry " << step.entry;
    }
}

// What the market sells joins the bag: the stack of the item held grows, an item not held opens
// a new stack that the next purchase grows; a mech, pilot or piece comes one a purchase.
TEST_F(SampleWorldTest, TheMarketsGoodsJoinTheBag) {
    // Gives the stack's id and its new total, so the checks tell a stack that grew from a second
    // one opened beside it. The pair of -1 stands for an answer without a bag change.
    const auto stackAfter = [&](const std::string& request) {
        const auto replies = ask(4246, request);
        const Message* change = first(replies, 4176);
        if (change == nullptr) {
            return std::make_pair(std::int64_t{-1}, std::int64_t{-1});
        }
        const Message& item = change->GetReflection()->GetMessage(*change, change->GetDescriptor()->FindFieldByName("titem"));
        return std::make_pair(field(item, "nitemdbid"), field(item, "ncount"));
    };
    // Row 5 sells an item of which two are held in stack 503, so three more make 5. Row 1 sells
    // one not held: it opens stack 514 with 2, and the next purchase has to find that stack and
    // raise it to 3.
    EXPECT_EQ(stackAfter("nitemid: 5 ncount: 3"), std::make_pair(std::int64_t{503}, std::int64_t{5})) << "two held";
    EXPECT_EQ(stackAfter("nitemid: 1 ncount: 2"), std::make_pair(std::int64_t{514}, std::int64_t{2})) << "none held";
    EXPECT_EQ(stackAfter("nitemid: 1 ncount: 1"), std::make_pair(std::int64_t{514}, std::int64_t{3}));

    // Two of a thing that comes one a purchase are refused as a whole: result 11, no record added
    // and no new balance sent.
    const auto two = ask(4246, "nitemid: 11 ncount: 2");
    EXPECT_EQ(field(*first(two, 4247), "nret"), 11);
    EXPECT_EQ(countOf(two, 4442), 0u);
    EXPECT_EQ(countOf(two, 4183), 0u) << "nothing paid";
    // Each of the three rows must answer with a different adding push, and the fixture's `ask`
    // also checks that the new record's id was free.
    const struct {
        int row;
        std::uint16_t adds;
    } unique[] = {{11, 4442}, {12, 4191}, {13, 4201}};
    for (const auto& [row, adds] : unique) {
        const auto one = ask(4246, "nitemid: " + std::to_string(row) + " ncount: 1");
        EXPECT_EQ(field(*first(one, 4247), "nret"), 0) << row;
        EXPECT_EQ(countOf(one, adds), 1u) << row;
    }
}

// Fights and strengthenings move the daily tasks that count them, and the last one finishes
// the task: the own player has fought two of the five campaign fights, strengthened none of three.
TEST_F(SampleWorldTest, FightsAndStrengtheningsMoveTheirDailyTasks) {
    // Writes a task change as "task:state:count", or "none" when no task moved, so that a whole
    // series can be compared at once and a failure shows all of it.
    const auto progress = [&](std::uint16_t id, const std::string& request) {
        const auto replies = ask(id, request);
        const Message* change = first(replies, 4237);
        if (change == nullptr) {
            return std::string("none");
        }
        const Message& task = change->GetReflection()->GetMessage(*change, change->GetDescriptor()->FindFieldByName("ttask"));
        return std::to_string(field(task, "ntaskid")) + ":" + std::to_string(field(task, "ntaskstate")) + ":" +
               std::to_string(field(task, "ntaskparam"));
    };
    // The calls change the session, so their order counts; C++ evaluates the elements of a braced
    // list from left to right, which it does not promise for function arguments.
    const std::vector<std::string> fights = {progress(4112, "nbattleid: 101"), progress(4112, "nbattleid: 104"),
                                             progress(4112, "nbattleid: 101"), progress(4112, "nbattleid: 101")};
    // Two fights are already counted, so the count goes 3, 4, 5. The state turns from 1 to 2 with
    // the fifth fight, and after that the finished task is not pushed again.
    EXPECT_EQ(fights, (std::vector<std::string>{"2:1:3", "2:1:4", "2:2:5", "none"})) << "a lost fight counts too";
    // Different pieces count towards the same task. It starts at none of three, so the third
    // strengthening finishes it and the fourth reports nothing.
    const std::vector<std::string> strengthenings = {
        progress(4134, "ncomponentdbid: 302"), progress(4134, "ncomponentdbid: 300"),
        progress(4134, "ncomponentdbid: 302"), progress(4134, "ncomponentdbid: 302")};
    EXPECT_EQ(strengthenings, (std::vector<std::string>{"3:1:1", "3:1:2", "3:2:3", "none"}));
}

// A won challenge against a player ranked higher swaps the two ranks; against one ranked lower it
// keeps the player's; the arena's next opening tells the rank as it stands.
TEST_F(SampleWorldTest, AWonChallengeTakesAHigherRank) {
    // Gives the player's rank after the challenge, where a smaller number is the higher rank; -1
    // means that the outcome is missing.
    const auto rankAfter = [&](int rival) {
        const auto replies = ask(4132, "nenemydbid: " + std::to_string(rival));
        EXPECT_EQ(countOf(replies, 4133), 1u) << rival;
        const Message* outcome = first(replies, 4133);
        return outcome ? field(*outcome, "nnewrank") : -1;
    };
    // The chain follows the swaps. The player goes from 412 to 405 and rival 30002 down to 412;
    // 30003 at 409 is below 405, so nothing changes; 30001 gives up 398. When 30002 is beaten
    // again it stands at 412, and the player keeps 398. Reordering the challenges changes every
    // expected rank.
    EXPECT_EQ(rankAfter(30002), 405) << "from 412";
    EXPECT_EQ(rankAfter(30003), 405) << "409 stands lower";
    EXPECT_EQ(rankAfter(30001), 398);
    EXPECT_EQ(rankAfter(30002), 398) << "the first rival took the player's old 412";
    const auto opened = ask(4216, "");
    ASSERT_NE(first(opened, 4217), nullptr);
    EXPECT_EQ(field(*first(opened, 4217), "nrank"), 398);
}

// The fights name the player's own units at positions the main troop holds, as the formation
// leaves it: the units at 2 and 5, or the one there is twice.
TEST_F(SampleWorldTest, FightsTakeTheOwnUnitsFromTheTroopAsItStands) {
    // The own unit positions and mechs of a fight's preview, and the positions its frames give the
    // player's side.
    const auto ownSide = [](Session& player, std::uint16_t id, const std::string& request) {
        // Asks the player passed in and not the fixture's session, as the test compares two
        // players with different troops.
        const auto replies = player.ask(id, request);
        std::multiset<std::int64_t> preview;
        // A plain set, because a unit attacks in many frames of a fight and only the positions
        // used matter. The preview keeps repeats, so it shows how many units were listed.
        std::set<std::int64_t> framed;
        std::multiset<std::int64_t> mechs;
        for (const auto& reply : replies) {
            if (!reply.message) {
                continue;
            }
            const auto* descriptor = reply.message->GetDescriptor();
            if (reply.id == 4251) {
                const auto* self = descriptor->FindFieldByName("vselfvexars");
                for (int i = 0; i < reply.message->GetReflection()->FieldSize(*reply.message, self); ++i) {
                    const Message& unit = reply.message->GetReflection()->GetRepeatedMessage(*reply.message, self, i);
                    preview.insert(field(unit, "npos"));
                    mechs.insert(field(unit, "nid"));
                }
            }
            // Frames are looked for in any reply whose type has a `vframes` field, since different
            // fights answer with different messages. The pointer is null for the other types, and
            // the loop then does not start.
            const auto* frames = descriptor->FindFieldByName("vframes");
            for (int i = 0; frames && i < reply.message->GetReflection()->FieldSize(*reply.message, frames); ++i) {
                const Message& frame = reply.message->GetReflection()->GetRepeatedMessage(*reply.message, frames, i);
                // Keeps the attacks of the player's side only; the rival's frames carry another
                // id. Both roles are listed because the helper serves both sessions.
                if (field(frame, "nattackercsid") == OWN_ROLE || field(frame, "nattackercsid") == RECRUIT_ROLE) {
                    framed.insert(field(frame, "nattackerpos"));
                }
            }
        }
        return std::make_tuple(preview, mechs, framed);
    };
    using Positions = std::multiset<std::int64_t>;
    Session own;
    own.logIn(OWN_ROLE);
    EXPECT_EQ(std::get<0>(ownSide(own, 4112, "nbattleid: 101")), (Positions{2, 5}));
    EXPECT_EQ(std::get<1>(ownSide(own, 4112, "nbattleid: 101")), (Positions{101, 102}));

    Session recruit;
    recruit.logIn(RECRUIT_ROLE);
    // A campaign stage, an arena challenge, a mine and a boss fight, each with its own script,
    // must all take the troop from the same place.
    for (const auto& [id, request] : std::vector<std::pair<std::uint16_t, std::string>>{
             {4112, "nbattleid: 101"}, {4132, "nenemydbid: 30001"}, {4278, "nminedbid: 2"}, {4391, ""}}) {
        const auto [preview, mechs, framed] = ownSide(recruit, id, request);
        // Copied into a set first, so that one unit listed twice, {2, 2}, compares equal to {2}.
        EXPECT_EQ(std::set<std::int64_t>(preview.begin(), preview.end()), std::set<std::int64_t>{2}) << id;
        EXPECT_EQ(framed, std::set<std::int64_t>{2}) << id << ": the recruit's one mech at 2";
        EXPECT_EQ(std::set<std::int64_t>(mechs.begin(), mechs.end()), std::set<std::int64_t>{101}) << id;
    }
    // The formation moves the recruit's pair 101 from position 2 to 5.
    recruit.ask(4241, "ntroopid: 1 vvexarid: 0 vvexarid: 0 vvexarid: 0 vvexarid: 0 vvexarid: 101 vvexarid: 0 "
                      "vvexarid: 0 vvexarid: 0 vvexarid: 0");
    // The request lists nine places counted from 1, with pair 101 in the fifth, so the next fight
    // has to show the recruit's attacks at 5 and none at 2.
    EXPECT_EQ(std::get<2>(ownSide(recruit, 4112, "nbattleid: 101")), std::set<std::int64_t>{5}) << "moved to 5";
}
